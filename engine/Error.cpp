/*
 * Builds the French messages shown in the error box; a system reason goes after the path with its
 * trailing blanks, line breaks and full stops cut, so the message ends on the reason's last word.
 */
#include "engine/Error.h"

namespace dv {

Text cleanSystemDescription(TextView d) {
  std::size_t e = d.size();
  while (e > 0 && (d[e - 1] == u' ' || d[e - 1] == u'\t' || d[e - 1] == u'\r' || d[e - 1] == u'\n' || d[e - 1] == u'.')) --e;
  return Text(d.substr(0, e));
}

Text fileOpenMessage(TextView path, TextView reason) {
  return u"Impossible d'ouvrir le fichier \"" + Text(path) + u"\". " + cleanSystemDescription(reason);
}

Text fileCreateMessage(TextView path, TextView reason) {
  return u"Impossible de créer le fichier \"" + Text(path) + u"\". " + cleanSystemDescription(reason);
}

Text decodingMessage() {
  return u"Aucun mappage pour le caractère Unicode n'existe dans la page de code multi-octet cible";
}

}  // namespace dv
