#pragma once
// The two interface languages, numbered as the saved setting numbers them.
enum class CurrentSelectLanguage { English = 0, Arabic = 1 };
