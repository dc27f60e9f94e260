/*
 * Finds the completion word list for a trigger word by turning the word into a list key and
 * looking that key up in one of two data-file maps. Global object names map straight to their own
 * key. Any other name is searched first among the project's forms, then among each open form's
 * menus and placed controls, giving "form", "menu", "item(menu)" or the control kind's design
 * array name. listUnder returns nullopt when the map lacks the key, and completionText passes that
 * nullopt on.
 */
#include "code/completion_words.h"

#include <QMenuBar>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "project/data_files.h"
#include "project/project_state.h"

namespace {
enum class Map { Members, Completions };

const CiStringMap& mapOf(Map m) {
  return m == Map::Members ? dataFiles().MemberLists : dataFiles().CompletionLists;
}

// The list key of a menu or menu item named `w` in a form's menu store.
std::optional<QString> menuKey(int formNumber, const QString& w) {
  const MenuStore& store = menuStore(formNumber);
  // Index 0 of MenuTops is skipped. Names are lowered before comparing, so `w` must already be
  // lower case.
  for (qsizetype i = 1; i < store.MenuTops.size(); ++i)
    if (store.MenuTops[i].Name.toLower() == w) return QStringLiteral("menu");
  for (const MenuItemRec& item : store.MenuItems)
    if (item.Name.toLower() == w) return QStringLiteral("item(menu)");
  return std::nullopt;
}

// The list key of the form, menu or control named `w` (lower case); nullopt when none.
std::optional<QString> objectKey(const QString& w, Map map) {
  const ProjectState& s = project();
  // Forms are matched before any control, so a control that shares a form's name yields "form".
  // Forms with Removed == 1 are skipped in both loops.
  for (int i = 1; i <= s.FormCount && i < s.FormRecs.size(); ++i)
    if (s.FormRecs[i].Removed != 1 && s.FormRecs[i].Name.toLower() == w) return QStringLiteral("form");
  for (int i = 1; i <= s.FormCount && i < s.FormRecs.size(); ++i) {
    if (s.FormRecs[i].Removed == 1 || i >= s.FormUsers.size() || !s.FormUsers[i]) continue;
    const DesignWindow* window = s.FormUsers[i].data();
    // The menu bar's controls come before the placed controls in the window's order.
    if (!window->menuBarWidget()->isHidden())
      if (auto key = menuKey(i, w)) return key;
    for (const DesignControl* c : window->controls()) {
      if (c->tag().toLower() != w) continue;
      QString array = QString::fromLatin1(kindInfo(c->kind()).designArray).toLower();
      // Only the member map turns "images" into "image"; the completion map keeps the array name
      // as it is.
      if (map == Map::Members && array == QLatin1String("images")) array = QStringLiteral("image");
      return array;
    }
  }
  return std::nullopt;
}

std::optional<QString> listUnder(Map map, const QString& key) { return mapOf(map).get(key); }
}  // namespace

std::optional<QString> completionText(const QString& word, const QString& caretLine, const QString& currentWord,
                                      CompletionSource source) {
  QString line = caretLine.trimmed();
  if (line.startsWith(QLatin1Char('\''))) return std::nullopt;
  const qsizetype quote = line.indexOf(QLatin1Char('\''));
  // Keeps the text up to and including the first quote, so text after a quote cannot affect the
  // Dim test below.
  if (quote >= 0) line = line.left(quote + 1);

  if (word == QLatin1String("as")) {
    // Compared case-insensitively: "DIM x As" passes, while "Public x As" returns nullopt.
    if (line.left(3).toLower() != QLatin1String("dim")) return std::nullopt;
    return listUnder(Map::Members, QStringLiteral("as"));
  }
  if (word == QLatin1String("_")) {
    // Drops the last character of the current word, e.g. "button1_" gives "button1".
    const QString w = currentWord.left(currentWord.size() - 1).toLower();
    const auto key = objectKey(w, Map::Completions);
    return key ? listUnder(Map::Completions, *key) : QString();
  }
  const QString w = word.toLower();
  QStringList globals = {QStringLiteral("clipboard"), QStringLiteral("application"), QStringLiteral("font")};
  if (source == CompletionSource::CodeWindow) globals << QStringLiteral("screen");
  // Globals are checked before objects, so a control named "font" still gets the font member list.
  if (globals.contains(w)) return listUnder(Map::Members, w);
  const auto key = objectKey(w, Map::Members);
  return key ? listUnder(Map::Members, *key) : QString();
}
