// The French description a Western-European Windows gives of a failure,
// from our own table keyed by errno, whatever locales the machine has.
#pragma once

#include "engine/Text.h"

namespace dv {

inline constexpr char16_t kSharingViolationText[] =
    u"Le processus ne peut pas accéder au fichier car ce fichier est utilisé par un autre processus";

// A missing file (ENOENT) reads differently when a folder on the way is
// missing: pathMissing chooses that text.
Text systemErrorText(int errnum, bool pathMissing = false);

}  // namespace dv
