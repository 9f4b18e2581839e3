// RtfDocument: what the rich-text reader hands to the notice pane, plain data
// owned by whoever asked for the read: paragraphs of styled runs.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Text.h"

namespace dv {

// Character formatting of a run. Zero, none and empty mean "not given by
// the file": the pane's own font, size and colour apply.
struct RtfCharFormat {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int halfPoints = 0;
  std::optional<std::uint32_t> colour;  // 0xRRGGBB
  Text font;
  bool operator==(const RtfCharFormat&) const = default;
};

// Text holds tabs as U+0009 and forced line breaks as U+2028.
struct RtfRun {
  Text text;
  RtfCharFormat format;
  bool operator==(const RtfRun&) const = default;
};

enum class RtfAlignment { Left, Center, Right, Justified };

struct RtfParagraph {
  RtfAlignment alignment = RtfAlignment::Left;
  int leftIndent = 0;  // twips, like every length below
  int rightIndent = 0;
  int firstLineIndent = 0;
  std::vector<RtfRun> runs;
  RtfCharFormat markFormat;  // the format at the paragraph mark (empty lines)
};

struct RtfDocument {
  std::vector<RtfParagraph> paragraphs;
  int defaultTab = 720;
};

}  // namespace dv
