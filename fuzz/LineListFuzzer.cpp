// The line list against a plain vector of lines: whole text set and taken
// back, quote removal, numbering and deletion.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/LineList.h"

namespace {

// This uses abort rather than assert, so the check still runs in builds where NDEBUG removes
// assertions.
void check(bool ok) {
  if (!ok) std::abort();
}

void expectSame(const dv::LineList& list, const std::vector<dv::Text>& model) {
  check(list.size() == model.size());
  for (std::size_t i = 0; i < model.size(); ++i) check(list.line(i) == model[i]);
}

// Draws up to 12 code units, mixing a fixed set of quotes, digits, dash, space and accented
// letters with arbitrary 16-bit values.
dv::Text someLine(FuzzedDataProvider& in) {
  dv::Text t;
  std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, 12);
  for (std::size_t k = 0; k < n; ++k) {
    char16_t c = in.ConsumeBool() ? u"ab\"0- 1\u00e9\u20ac\u03a9"[in.ConsumeIntegralInRange(0, 10)]
                                  : in.ConsumeIntegral<char16_t>();
    // A carriage return, line feed or zero would split or end a line in the whole text, so it
    // becomes 'x' and each model line stays one list line.
    if (c == u'\r' || c == u'\n' || c == 0) c = u'x';
    t.push_back(c);
  }
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  dv::LineList list;
  std::vector<dv::Text> model;
  // Each step reads an operation number from 0 to 6, and 6 falls through to the plain comparison.
  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange(0, 6)) {
      case 0: {
        dv::Text t = someLine(in);
        list.append(t);
        model.push_back(t);
        break;
      }
      case 1: {  // whole text taken and set back
        dv::LineList copy;
        copy.setWholeText(list.wholeText());
        expectSame(copy, model);
        // The rebuilt copy replaces the list, so later steps run on a list made from its own whole
        // text.
        list = copy;
        break;
      }
      case 2:
        list.removeQuotesEverywhere();
        for (auto& t : model) t = dv::removeQuotes(t);
        break;
      case 3: {  // numbering and back gives the same lines
        dv::LineList numbered = list;
        numbered.addNumbers();
        for (std::size_t i = 0; i < model.size(); ++i)
          check(numbered.line(i) == dv::LineList::numberPrefix(i + 1) + model[i]);
        numbered.removeNumbers();
        expectSame(numbered, model);
        break;
      }
      case 4: {
        std::vector<std::size_t> rows;
        // Rows are picked in ascending order with no duplicates.
        for (std::size_t i = 0; i < model.size(); ++i)
          if (in.ConsumeBool()) rows.push_back(i);
        list.eraseRows(rows);
        // Erasing from the model in reverse keeps the indices still to be erased valid, because
        // erasing in ascending order would shift them.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) model.erase(model.begin() + *it);
        break;
      }
      case 5: {  // a whole text with every kind of break
        std::string raw = in.ConsumeRandomLengthString(64);
        // Each byte becomes one code unit, so zeros and every kind of line break reach
        // setWholeText.
        dv::Text text(raw.begin(), raw.end());
        list.setWholeText(text);
        check(list.wholeText().find(u'\0') == dv::Text::npos);
        model.clear();
        // The model is rebuilt from the list's own lines: how the breaks are cut is exercised
        // here, not checked.
        for (std::size_t i = 0; i < list.size(); ++i) model.push_back(list.line(i));
        break;
      }
      default:
        expectSame(list, model);
    }
  }
  expectSame(list, model);
  return 0;
}
