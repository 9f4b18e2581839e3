/*
 * Builds, once per process, a text file of a million CR LF-ended Latin-1 lines and returns its
 * path. The static lambda runs on the first call only, and later calls return the same string. A
 * static GeneratedFile records the path and whether to keep it; its destructor at program exit
 * unlinks the generated file unless DV_BENCH_RESULTS named it.
 */
#include "ResultsFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>

namespace dv::bench {

namespace {

// Removes the generated file at exit, unless the caller named it.
struct GeneratedFile {
  std::string path;
  bool keep = false;
  ~GeneratedFile() {
    if (!keep && !path.empty()) ::unlink(path.c_str());
  }
};

}  // namespace

const std::string& millionLineResultsFile() {
  static GeneratedFile file;
  static const std::string path = [] {
    // DV_BENCH_RESULTS lets the ratio script share one file with the floor.
    const char* named = std::getenv("DV_BENCH_RESULTS");
    std::string p = named ? named : "/tmp/dossivue-bench-results-" + std::to_string(::getpid()) + ".txt";
    file.path = p;
    file.keep = named != nullptr;
    // A named file that is readable is used as it is; a named file that does not exist is
    // generated at that path and kept.
    if (named && ::access(named, R_OK) == 0) return p;
    // A fixed seed gives the same content on every run.
    std::mt19937 rng(42);
    const char* words[] = {"Musique", "Vidéos", "Été 2019", "Chansons françaises", "Répertoire",
                           "Mes documents", "Archives", "Noël", "Concert", "Données"};
    std::string out;
    // About 72 bytes per line are reserved up front to avoid repeated growth over the million
    // appends.
    out.reserve(72 * 1000000);
    for (int i = 0; i < 1000000; ++i) {
      std::string line = "/home/utilisateur/";
      line += words[rng() % 10];
      line += "/";
      line += words[rng() % 10];
      line += "/";
      // Every thousandth line, i = 0, 1000, 2000 and so on, gets a double-quoted word.
      line += (i % 1000 == 0) ? "\"cité\" " : "";
      line += "piste numéro " + std::to_string(i) + " - enregistrement.mp3";
      // Latin-1 bytes, as the interpreter writes them.
      std::string latin1;
      for (std::size_t k = 0; k < line.size(); ++k) {
        unsigned char c = static_cast<unsigned char>(line[k]);
        // A two-byte UTF-8 sequence led by 0xC3 becomes the Latin-1 byte 0xC0 plus the low six
        // bits of its second byte: "é" (C3 A9) gives 0xE9. The accented letters in the word list
        // are all of this form.
        if (c == 0xC3 && k + 1 < line.size()) {
          latin1.push_back(static_cast<char>(0xC0 | (static_cast<unsigned char>(line[++k]) & 0x3F)));
        } else {
          latin1.push_back(static_cast<char>(c));
        }
      }
      out += latin1;
      out += "\r\n";
    }
    std::ofstream(p, std::ios::binary) << out;
    return p;
  }();
  return path;
}

}  // namespace dv::bench
