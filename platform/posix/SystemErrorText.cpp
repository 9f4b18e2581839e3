/*
 * Maps an errno value to a fixed French message, grouping related errors under one text. Any value
 * not listed falls back to a message that carries the number in decimal.
 */
#include "platform/posix/SystemErrorText.h"

#include <cerrno>

namespace dv {

Text systemErrorText(int e, bool pathMissing) {
  switch (e) {
    // Only ENOENT depends on pathMissing; ENOTDIR always reads as a missing path.
    case ENOENT:
      return pathMissing ? u"Le chemin d'accès spécifié est introuvable" : u"Le fichier spécifié est introuvable";
    case ENOTDIR: return u"Le chemin d'accès spécifié est introuvable";
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return u"Accès refusé";
    // A non-blocking lock refused because another process holds the file ends up here, with the
    // sharing-violation text.
    case EWOULDBLOCK:
    case ETXTBSY: return kSharingViolationText;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return u"Espace insuffisant sur le disque";
    case ENAMETOOLONG: return u"Le nom de fichier ou l'extension est trop long";
    case EINVAL:
    case EILSEQ: return u"La syntaxe du nom de fichier, de répertoire ou de volume est incorrecte";
    case ELOOP: return u"Le nom du fichier ne peut pas être résolu par le système";
    case EMFILE:
    case ENFILE: return u"Le système ne peut pas ouvrir le fichier";
    case EIO: return u"La demande n'a pas pu être exécutée en raison d'une erreur d'E/S de périphérique";
    // For example, 999 gives "Erreur système inattendue (code 999)".
    default: return u"Erreur système inattendue (code " + decimal(e) + u")";
  }
}

}  // namespace dv
