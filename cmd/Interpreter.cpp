/*
 * Runs a script line by line. ScriptReader decodes each line with the current code page,
 * CommandLine splits it, and runLine opens the redirection or standard output, dispatches CHCP or
 * DIR by case-insensitive name, then closes the target. CHCP changes codePage_, which the reader
 * and later DIR commands use from the next line on. Messages go to a small error writer flushed
 * after each one, and a dv::Error thrown during a line becomes one message ending in a period.
 */
#include "cmd/Interpreter.h"

#include "cmd/CommandLine.h"
#include "cmd/DirCommand.h"
#include "cmd/OutputEncoder.h"
#include "cmd/OutputTarget.h"
#include "cmd/ScriptReader.h"
#include "engine/CodePage.h"
#include "engine/Error.h"

namespace dv::cmd {

namespace {

// Folds only ASCII capitals and compares against a name already in lower case; every other
// character must match exactly.
bool sameLetters(TextView a, TextView lowerB) {
  if (a.size() != lowerB.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char16_t c = a[i];
    if (c >= u'A' && c <= u'Z') c += 0x20;
    if (c != lowerB[i]) return false;
  }
  return true;
}

bool knownCodePage(long n) {
  return n == kOemCodePage || n == kAnsiCodePage || n == kLatin1CodePage || n == kUtf8CodePage;
}

}  // namespace

Interpreter::Interpreter(int outFd, int errFd, std::string cwd)
    : outFd_(outFd), errors_(errFd, 4096), cwd_(std::move(cwd)), codePage_(kOemCodePage) {}

int Interpreter::runScript(std::string bytes) {
  ScriptReader reader(std::move(bytes));
  Text line;
  bool ok = true;
  while (reader.next(codePage_, line)) ok = runLine(line);
  return ok ? 0 : 1;
}

bool Interpreter::runLine(TextView line) {
  CommandLine cl = CommandLine::parse(line);
  // A blank line, or one holding only "@" and blanks, does nothing and succeeds.
  if (cl.name.empty() && !cl.redirected) return true;
  try {
    // The redirection is set up before the command is looked up, as the
    // Windows interpreter does: even an unknown command empties the file.
    OutputTarget target = cl.redirected ? OutputTarget::redirection(cl.target, cl.append)
                                        : OutputTarget(OutputTarget::standardOutput());
    bool ok = true;
    if (cl.name.empty()) {
      // only a redirection: the file is made, nothing is run
    } else if (sameLetters(cl.name, u"chcp")) {
      ok = chcp(cl.arguments, target.writer());
    } else if (sameLetters(cl.name, u"dir")) {
      ok = DirCommand(codePage_, cwd_, target.writer(), errors_).run(cl.arguments);
    } else {
      error(u"'" + cl.name +
            u"' n'est pas reconnu en tant que commande interne ou externe, un programme exécutable ou un fichier de commandes.");
      ok = false;
    }
    target.close();
    return ok;
  } catch (const Error& e) {
    error(e.message() + u".");
    return false;
  }
}

bool Interpreter::chcp(TextView arguments, BufferedWriter& out) {
  Text arg = trim(arguments);
  if (!arg.empty()) {
    long n = 0;
    // At most six digits keeps n far inside the range of long. Each digit adds to n * 10, so "437"
    // gives n = 437 before the known-page check.
    bool digits = arg.size() <= 6;
    for (char16_t c : arg) {
      if (c < u'0' || c > u'9') digits = false;
      else n = n * 10 + (c - u'0');
    }
    if (!digits || !knownCodePage(n)) {
      error(u"Page de codes non valide");
      return false;
    }
    codePage_ = static_cast<int>(n);
  }
  // With no argument only the current page is shown; after a change the message is encoded with
  // the new page.
  OutputEncoder(codePage_).putText(u"Page de codes active : " + decimal(codePage_), out);
  out.write("\r\n");
  return true;
}

void Interpreter::error(TextView message) {
  errors_.write(toUtf8(message));
  errors_.write("\n");
  errors_.flush();
}

}  // namespace dv::cmd
