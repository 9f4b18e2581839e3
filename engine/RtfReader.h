// RtfReader: the notice pane's rich-text reader. A state machine over the
// tokenizer's output that builds an RtfDocument; one reader serves one read.
// Whatever the bytes, it ends in time linear in their length.
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "engine/CodePage.h"
#include "engine/RtfDocument.h"
#include "engine/RtfTokenizer.h"

namespace dv {

class RtfReader {
 public:
  // Groups nested deeper than this share their parent's state.
  static constexpr int kMaxDepth = 256;

  // True when the bytes start with "{\rtf"; anything else is shown as plain text.
  static bool isRtf(std::string_view bytes);
  static RtfDocument read(std::string_view bytes);

 private:
  enum class Destination { Text, Skip, FontTable, ColourTable };

  struct State {
    Destination destination = Destination::Text;
    bool bold = false, italic = false, underline = false, strike = false;
    int halfPoints = 0;
    int colour = -1;  // index into the colour table
    int font = -1;    // font number
    int unicodeSkip = 1;
    RtfAlignment alignment = RtfAlignment::Left;
    int leftIndent = 0, rightIndent = 0, firstLineIndent = 0;
  };

  struct Font {
    int number = 0;
    int codePage = 0;  // 0: the document's
    Text name;
  };

  explicit RtfReader(std::string_view bytes) : tokens_(bytes) {}
  RtfDocument run();

  void openGroup();
  bool closeGroup();  // false once the outermost group has closed
  void controlWord(const RtfToken& t);
  bool destinationWord(std::string_view w);
  bool characterWord(std::string_view w, const RtfToken& t);
  bool paragraphWord(std::string_view w, const RtfToken& t);
  void controlSymbol(unsigned char c);
  void fontTableWord(std::string_view w, const RtfToken& t);
  void colourTableWord(std::string_view w, const RtfToken& t);
  void byte(unsigned char b);
  void character(char16_t c);
  void output(char16_t c);
  void endParagraph();
  void finishFontEntry();

  int codePageFor(int fontNumber) const;
  const RtfCharFormat& currentFormat();

  RtfTokenizer tokens_;
  std::vector<State> stack_;
  State state_;
  int overflowDepth_ = 0;  // groups opened beyond kMaxDepth
  int fallbackToSkip_ = 0; // characters still to skip after \uN
  char16_t pendingHigh_ = 0;

  int codePage_ = kAnsiCodePage;
  int defaultFont_ = -1;
  std::map<int, Font> fonts_;
  Font fontEntry_;
  std::vector<std::optional<std::uint32_t>> colours_;
  std::array<int, 3> colourEntry_{};
  bool colourEntrySet_ = false;

  RtfCharFormat format_;  // state_'s format, resolved
  bool formatStale_ = true;

  RtfDocument document_;
  RtfParagraph paragraph_;
};

}  // namespace dv
