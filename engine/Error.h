// Error: what a command raises when it cannot go on. Its message is shown in
// the error box; the command ends at once and the steps already done stay.
#pragma once

#include <exception>
#include <string>

#include "engine/Text.h"

namespace dv {

class Error : public std::exception {
 public:
  explicit Error(Text message) : message_(std::move(message)), utf8_(toUtf8(message_)) {}
  const Text& message() const noexcept { return message_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  Text message_;
  std::string utf8_;
};

// "Impossible d'ouvrir le fichier "<path>". <reason>"
Text fileOpenMessage(TextView fullPath, TextView reason);
// "Impossible de créer le fichier "<path>". <reason>"
Text fileCreateMessage(TextView fullPath, TextView reason);
// Invalid UTF-8 after a UTF-8 mark.
Text decodingMessage();

// A system's description without its trailing blanks, line breaks and full stops.
Text cleanSystemDescription(TextView description);

}  // namespace dv
