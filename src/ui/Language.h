// The language the program speaks: Estonian on an Estonian system, English
// elsewhere, unless the user chose one under View › Keel / Language. The
// choice is kept in the settings and takes effect when the program starts.
#pragma once

class QLocale;

enum class UiLanguage { System, Estonian, English };

UiLanguage StoredLanguage();
void StoreLanguage(UiLanguage language);

// Whether `language` means Estonian on a system of `locale`.
bool MeansEstonian(UiLanguage language, const QLocale& locale);

// Shows the program's texts, and the texts of Qt's dialogs it opens, in
// Estonian (true) or as written in the code (false). Returns whether the
// Estonian texts are in use; a build with VELMOR_ENGLISH_UI has none.
bool UseEstonian(bool estonian);
