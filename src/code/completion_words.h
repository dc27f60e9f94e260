#pragma once
#include <QString>
#include <optional>

// Which editor asks: the declarations window knows fewer global objects.
enum class CompletionSource { CodeWindow, Declarations };

// The word list (entries joined by U+2022) that belongs to a completion trigger:
// `word` is "as", "_" or the word before a typed "."; `caretLine` is the text of the line
// that holds the selection's start and `currentWord` the editor's current word.
// An empty text: the word names nothing. nullopt: nothing may change (a comment line,
// "as" on a line that does not begin with Dim, a list the data file lacks).
std::optional<QString> completionText(const QString& word, const QString& caretLine, const QString& currentWord,
                                      CompletionSource source);
