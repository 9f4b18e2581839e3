// NoticeDocument: puts the notice file into the notice pane, as rich text
// when the file is rich text and as plain text lines otherwise. Made for one
// load; it keeps only the pane's font.
#pragma once

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include "engine/LineList.h"
#include "engine/RtfDocument.h"
#include "platform/FileSystem.h"

class QTextDocument;
class QTextEdit;

namespace dv {

class NoticeDocument {
 public:
  // The pane's font: Tahoma, 11 pixels. Applies wherever the file names none.
  static QFont paneFont();

  explicit NoticeDocument(QFont font = paneFont()) : font_(std::move(font)) {}

  // Replaces the document's content.
  void fill(QTextDocument& document, const RtfDocument& rtf) const;
  void fillPlain(QTextDocument& document, const LineList& lines) const;

  // Reads the named file whole into the pane, replacing its content. Throws
  // Error with the file-open or decoding message; the pane then stays as it was.
  void load(QTextEdit& pane, FileSystem& fs, const Text& name) const;

 private:
  void reset(QTextDocument& document, int defaultTabTwips) const;
  QTextCharFormat charFormat(const RtfCharFormat& f) const;
  static QTextBlockFormat blockFormat(const RtfParagraph& p);

  QFont font_;
};

}  // namespace dv
