// The texts that the player reads, by term. A language is a folder of assets/texts/; each of its files is one JSON
// object from term to text, and together they are its table.
#pragma once

#include <string>

#include "engine/reactive/Subject.h"

namespace Engine::Localization {

/// The text in the current language. A missing term is logged as an error and stands for itself.
std::string Translate(const std::string& term);
bool HasTerm(const std::string& term);

bool HasLanguage(const std::string& language);
/// "English" until another is set.
const std::string& CurrentLanguage();
/// A language without a table changes nothing.
void SetLanguage(const std::string& language);
Observable<>& OnLanguageChanged();

}  // namespace Engine::Localization
