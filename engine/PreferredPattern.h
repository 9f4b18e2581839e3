// The preferred pattern: saving it to Extension.txt through the scratch
// list, and putting the stored one into the pattern box.
#pragma once

#include "engine/Catalogue.h"
#include "platform/Platform.h"

namespace dv {

inline constexpr char16_t kInputBoxCaption[] = u"Boîte de saisie";
inline constexpr char16_t kPatternPrompt[] = u"Veuillez entrer votre Extension!\nExemple d'Extension: *.mp3";
inline constexpr int kPatternMaxLength = 255;
inline constexpr char16_t kDefaultPattern[] = u"*.txt";

// "Sauve Extention préférée": asks for the pattern and writes the file;
// "Annuler" writes a file with no line.
void speedButton1Click(Catalogue& c, Platform& p);

// The file found under name into the scratch list, its whole text into the
// pattern; "*.txt" when that text is empty. Read errors leave the pattern.
void preferredPatternIntoFiltre(Catalogue& c, Platform& p, const Text& name);

}  // namespace dv
