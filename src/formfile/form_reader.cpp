#include "formfile/form_reader.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "designer/control_defaults.h"
#include "designer/design_array.h"
#include "designer/design_control.h"
#include "designer/design_hooks.h"
#include "designer/design_window.h"
#include "designer/picture_file.h"
#include "designer/user_names.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/file_read.h"
#include "platform/screen_metrics.h"
#include "project/grid_services.h"
#include "project/menu_store.h"
#include "project/project_state.h"

namespace formfile {
namespace {
using K = ControlKind;
constexpr int kMaxIndex = 32767;

std::optional<ControlKind> kindOfTable(const LineSpec* layout) {
  for (const ControlKindInfo& info : controlKinds())
    if (&controlLine(info.kind) == layout) return info.kind;
  return std::nullopt;
}

// The kind in brackets of a record line; nullopt for a line that is no record.
std::optional<QString> kindOf(const QString& line) {
  if (!line.startsWith(u'[')) return std::nullopt;
  const qsizetype end = line.indexOf(u']');
  return end < 0 ? std::nullopt : std::optional<QString>(line.mid(1, end - 1));
}

bool isFormLine(const QString& line) { return kindOf(line).value_or(QString()).compare(u"Form", Qt::CaseInsensitive) == 0; }

// Whether the line carries code in one of its event fields.
bool hasCode(const LineSpec& layout, const ParsedLine& parsed, Mode mode) {
  const QList<const FieldSpec*> fields = layout.fieldsIn(mode);
  for (qsizetype i = 0; i < fields.size() && i < parsed.values.size(); ++i) {
    const bool event = fields[i]->escape == Escape::Code || fields[i]->escape == Escape::MenuCode;
    if (event && parsed.values[i] && !parsed.values[i]->isEmpty()) return true;
  }
  return false;
}

// Whether the line carries the field of that tag.
bool carries(const LineSpec& layout, const ParsedLine& parsed, QStringView tag) {
  const QList<const FieldSpec*> fields = layout.fieldsIn(Mode::FormFile);
  for (qsizetype i = 0; i < fields.size() && i < parsed.values.size(); ++i)
    if (fields[i]->tag == tag) return parsed.values[i].has_value();
  return false;
}

// The grid stays idle while the reader fills a form, however the read ends.
class ReadingFlags {
 public:
  ReadingFlags() : busy_(project().Ocupado), syncing_(gridState().SincronizandoCombo) {
    project().Ocupado = 1;
    gridState().SincronizandoCombo = 1;
  }
  ~ReadingFlags() {
    project().Ocupado = busy_;
    gridState().SincronizandoCombo = syncing_;
  }

 private:
  qint16 busy_;
  qint16 syncing_;
};

// The menu bar as its lines come: the item names in file order and each [Menu] line's
// name, title and captions. The k-th item line and the k-th caption of all menus belong
// together.
struct MenuLines {
  QStringList itemNames;
  struct Menu {
    QString name;
    MenuLineValues values;
  };
  QList<Menu> menus;

  // The menu editor's lines of this bar, from which the store is made as the editor makes it.
  QStringList editorLines() const {
    QStringList lines;
    qsizetype item = 0;
    for (const Menu& m : menus) {
      lines << menuline::join(false, m.values.title, m.name);
      for (const QString& caption : m.values.captions) lines << menuline::join(true, caption, itemNames.value(item++));
    }
    return lines;
  }
};

class FormReader {
 public:
  FormReader(const QString& path, const ReadOptions& options)
      : path_(path), mode_(options.mode), window_(options.mode == Mode::Snapshot ? options.window : nullptr) {}

  FormReadResult run(const QString& text) {
    ReadingFlags flags;
    const QStringList lines = recordLines(text.split(kCrLf));
    qsizetype at = 0;
    for (; at < lines.size() && !isFormLine(lines[at]); ++at)
      if (kindOf(lines[at])) note(at, QStringLiteral("stands before the form line; left out."));
    if (at == lines.size()) {
      result_.notes << QStringLiteral("no form line ([Form]); nothing was read.");
      return result_;
    }
    if (mode_ == Mode::Snapshot && !checkSnapshot(lines, at)) return result_;
    if (!startForm(lines[at])) return result_;
    for (++at; at < lines.size() && !secondForm(lines, at); ++at) readLine(lines[at], at);
    finish();
    return result_;
  }

 private:
  void note(qsizetype lineIndex, const QString& what) {
    result_.notes << QStringLiteral("line ") + QString::number(lineIndex + 1) + QStringLiteral(": ") + what;
  }

  LineTarget target() const {
    LineTarget t;
    t.form = form_;
    t.formRec = formRecord(form_);
    t.window = window_;
    t.mode = mode_;
    return t;
  }

  void apply(const LineSpec& layout, const ParsedLine& parsed, const LineTarget& t, qsizetype lineIndex) {
    // A file cut short (a copy broken off, a full disk) loses the rest of its last line
    // and every line after it: the user must hear of it before saving over the file.
    if (parsed.cutShort) note(lineIndex, QStringLiteral("breaks off inside a value; the rest of the line is left out."));
    for (const QString& tag : applyFields(layout, parsed, t, mode_))
      note(lineIndex, tag + QStringLiteral(" holds a value that does not fit; the default stays."));
  }

  // A record line is read from its first "[", as its kind is: an indent is no reason to
  // lose a control. Other text before the "[" (NUL bytes of a damaged copy) is left out
  // with a note, when what follows is a line of a known kind.
  QStringList recordLines(QStringList lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
      QString& line = lines[i];
      const qsizetype start = line.indexOf(u'[');
      if (start <= 0) continue;
      const QString lead = line.left(start);
      line.remove(0, start);
      const bool blanks = std::all_of(lead.begin(), lead.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
      if (blanks || !lineSpecOfKind(kindOf(line).value_or(QString()))) continue;
      const bool nul = std::all_of(lead.begin(), lead.end(), [](QChar c) { return c.isNull(); });
      note(i, (nul ? QStringLiteral("begins with NUL bytes") : QStringLiteral("begins with text other than blanks")) +
                  QStringLiteral("; it is read from its \"[\"."));
    }
    return lines;
  }

  // A file holds one form: the lines from a second form line on are left out, since they
  // would land in the first form and one file cannot be saved back as two forms.
  bool secondForm(const QStringList& lines, qsizetype at) {
    if (mode_ != Mode::FormFile || !isFormLine(lines[at])) return false;
    qsizetype after = 0;
    for (qsizetype i = at + 1; i < lines.size(); ++i)
      if (kindOf(lines[i])) ++after;
    note(at, QStringLiteral("a second form line; a form file holds one form, so it and the ") + QString::number(after) +
                 QStringLiteral(" record lines after it are left out."));
    return true;
  }

  // ---- the form line ----

  bool startForm(const QString& line) {
    if (mode_ == Mode::Snapshot) {
      form_ = window_->number();
      result_.formNumber = form_;
      keptRecord_ = *formRecord(form_);
      takeDownControls();
      return true;
    }
    ProjectState& s = project();
    const LineSpec& layout = formLine();
    const ParsedLine parsed = parseLine(layout, line, mode_);
    const int n = s.FormCount + 1;
    if (n > kMaxIndex) {
      result_.notes << QStringLiteral("the project holds as many forms as it can; nothing was read.");
      return false;
    }
    QString name = parsed.name.value_or(QString());
    if (name.isEmpty()) name = QStringLiteral("Form") + QString::number(n);
    // A form of the same name and file, or a name another form or control holds, is refused.
    if (FormYaExiste(name, path_)) return false;
    if (userNameInUse(name)) {
      Dialogs::instance().message(name + QStringLiteral(" already exist!"));
      return false;
    }
    s.resizeForms(n);
    s.FormCount = static_cast<qint16>(n);
    s.MenuStores[n] = MenuStore{};
    s.PopupMenuStores[n] = {};
    window_ = DesignWindow::create(nullptr);
    form_ = n;
    result_.formNumber = n;
    setFormName(n, name);
    FormRec& rec = s.FormRecs[n];
    apply(layout, parsed, target(), 0);
    sizeWindow(rec, carries(layout, parsed, u"Width"), carries(layout, parsed, u"Height"));
    window_->NameObjet = QStringLiteral("Form");
    const bool defaultIcon = rec.IcoHandle == QLatin1String("(Default)");
    if (const auto icon = loadPicture(defaultIcon ? defaultIconPath() : rec.IcoHandle)) window_->setWindowIcon(QIcon(*icon));
    else if (!defaultIcon) missingPicture(0, QStringLiteral("the form's icon"), rec.IcoHandle);
    if (hasCode(layout, parsed, mode_)) addButton(QString(), rec.Name, QStringLiteral("Form") + QString::number(n));
    return true;
  }

  // The window takes the size the line gives; a size it does not give is the window's.
  void sizeWindow(FormRec& rec, bool width, bool height) {
    if (!width) rec.Width = qint16(ScreenMetrics::twipsToPixelsX(window_->widthTwips()));
    if (!height) rec.Height = qint16(ScreenMetrics::twipsToPixelsY(window_->heightTwips()));
    window_->setSizeTwips(double(rec.Width) * ScreenMetrics::twipsPerPixelX(), double(rec.Height) * ScreenMetrics::twipsPerPixelY());
  }

  // ---- the other lines ----

  void readLine(const QString& line, qsizetype lineIndex) {
    const auto kind = kindOf(line);
    if (!kind) return;
    // A snapshot rebuilds the controls; the form's declarations, menus and code stay.
    if (mode_ == Mode::Snapshot) {
      const LineSpec* layout = lineSpecOfKind(*kind);
      if (const auto controlKind = kindOfTable(layout)) readControl(*controlKind, *layout, line, lineIndex);
      return;
    }
    if (*kind == QLatin1String("DeclarePbl")) return readDeclarations(line, lineIndex);
    const QString lower = kind->toLower();
    if (lower == QLatin1String("sub")) return readItemCode(subLine(), line, lineIndex, false);
    if (lower == QLatin1String("menuitem")) return readItemCode(menuItemLine(), line, lineIndex, true);
    if (lower == QLatin1String("itemmenu")) return readItemCode(itemMenuLine(), line, lineIndex, true);
    if (lower == QLatin1String("menu")) return readMenu(line, lineIndex);
    const LineSpec* layout = lineSpecOfKind(*kind);
    if (const auto controlKind = kindOfTable(layout)) readControl(*controlKind, *layout, line, lineIndex);
  }

  void readDeclarations(const QString& line, qsizetype lineIndex) {
    const LineSpec& layout = declarationsLine();
    apply(layout, parseLine(layout, line, mode_), target(), lineIndex);
  }

  // A popup item's or a menu item's code, under its name.
  void readItemCode(const LineSpec& layout, const QString& line, qsizetype lineIndex, bool menuItem) {
    const ParsedLine parsed = parseLine(layout, line, mode_);
    const QString name = parsed.name.value_or(QString());
    if (menuItem) menus_.itemNames << name;
    if (name.isEmpty()) return note(lineIndex, QStringLiteral("an item without a name; its code is left out."));
    // Two items of one name share one procedure: the first item's code stays.
    if (itemNames_.contains(name.toCaseFolded())) {
      if (hasCode(layout, parsed, mode_))
        note(lineIndex, QStringLiteral("a second item named ") + name + QStringLiteral("; its code is left out, the first item's stays."));
      return;
    }
    itemNames_.insert(name.toCaseFolded());
    LineTarget t = target();
    t.eventObject = name;
    apply(layout, parsed, t, lineIndex);
    if (menuItem && hasCode(layout, parsed, mode_))
      if (const auto& hook = designHooks().addMenuItemButton) hook(name, form_);
  }

  void readMenu(const QString& line, qsizetype lineIndex) {
    const LineSpec& layout = *lineSpecOfKind(QStringLiteral("Menu"));
    const ParsedLine parsed = parseLine(layout, line, mode_);
    MenuLines::Menu menu{parsed.name.value_or(QString()), {}};
    LineTarget t = target();
    t.menu = &menu.values;
    apply(layout, parsed, t, lineIndex);
    menus_.menus << menu;
  }

  // The index a control line's element takes: its number when that is a free index, else
  // the next free one; 0 when the kind has none left.
  int indexFor(ControlKind kind, const std::optional<QString>& number) const {
    const DesignArray& array = window_->designArray(kind);
    if (kind == K::TransparentFrame) return 1;
    if (number)
      if (const auto n = wholeNumber(*number, 1, kMaxIndex); n && !array.at(int(*n))) return int(*n);
    const int next = array.ubound() + 1;
    if (next <= kMaxIndex) return next;
    for (int i = 1; i <= kMaxIndex; ++i)
      if (!array.at(i)) return i;
    return 0;
  }

  void noteRenumbered(const std::optional<QString>& number, int index, qsizetype lineIndex) {
    const auto n = number ? wholeNumber(*number, 1, kMaxIndex) : std::nullopt;
    if (n && *n == index) return;
    const QString takes = QStringLiteral("; the control takes index ") + QString::number(index) + u'.';
    if (!number) return note(lineIndex, QStringLiteral("has no number") + takes);
    if (!n) return note(lineIndex, QStringLiteral("its number (") + *number + QStringLiteral(") is no index from 1 to 32767") + takes);
    note(lineIndex, QStringLiteral("its number ") + QString::number(*n) + QStringLiteral(" is taken by an earlier control of its kind") + takes);
  }

  void readControl(ControlKind kind, const LineSpec& layout, const QString& line, qsizetype lineIndex) {
    const ParsedLine parsed = parseLine(layout, line, mode_);
    if (kind == K::TransparentFrame && window_->control(kind, 1))
      return note(lineIndex, QStringLiteral("a second transparent frame; a form has one. Left out."));
    FormRec& rec = *formRecord(form_);
    QString name = parsed.name.value_or(QString());
    // A snapshot's control comes back at the index it had, found by its name.
    const int index = mode_ == Mode::Snapshot ? rebuilt_.value(name.toCaseFolded()).index : indexFor(kind, parsed.number);
    if (index == 0) return note(lineIndex, QStringLiteral("no index is left for another control of its kind; left out."));
    if (mode_ == Mode::FormFile && layout.numberGap) noteRenumbered(parsed.number, index, lineIndex);
    if (mode_ == Mode::FormFile && (name.isEmpty() || userNameInUse(name))) {
      const QString free = freeUserName(rec.Name, kind, index);
      if (!name.isEmpty()) note(lineIndex, QStringLiteral("the name ") + name + QStringLiteral(" is in use; the control is named ") + free + u'.');
      name = free;
    }
    DesignControl* c = createControl(kind, index, name);
    if (!c) return note(lineIndex, QStringLiteral("the control could not be made; left out."));
    LineTarget t = target();
    t.control = c;
    t.kind = kind;
    t.index = index;
    t.eventObject = c->eventKey();
    apply(layout, parsed, t, lineIndex);
    finishControl(*c, rec, lineIndex);
    if (mode_ == Mode::FormFile && hasCode(layout, parsed, mode_)) addButton(QString(), c->tag(), c->eventKey());
  }

  // A control as creation makes it: a fresh record, the element loaded with the default
  // look and its empty event entries. A snapshot's control keeps its record, its code and
  // its popup items: only the element is loaded anew.
  DesignControl* createControl(ControlKind kind, int index, const QString& name) {
    if (mode_ == Mode::Snapshot) return window_->loadControl(kind, index, name);
    writeRecord(*formRecord(form_), form_, kind, index, window_->NextTabIndex);
    DesignControl* c = window_->loadControl(kind, index, name);
    if (c) addEventEntries(form_, c->eventKey());
    return c;
  }

  // What no field of the line sets: the picture from its stored path, the bitmap handle
  // name, a list box's entries, the place in the stacking order, and the control shown.
  void finishControl(DesignControl& c, FormRec& rec, qsizetype lineIndex) {
    const K kind = c.kind();
    ProjectState& s = project();
    if (kind == K::Button || kind == K::Image) {
      ControlRec& r = (*controlRecs(rec, kind))[c.index()];
      // An image without a bitmap shows the icon the grid gave it.
      const QString none = QStringLiteral("(None)");
      const QString& shown = kind == K::Image && r.BmpFile == none ? r.IcoHandle : r.BmpFile;
      if (shown != none && !shown.isEmpty()) {
        if (const auto picture = loadPicture(shown)) c.setPicture(*picture);
        else missingPicture(lineIndex, c.tag() + QStringLiteral("'s picture"), shown);
      }
      const int owner = BuscarBmpHandle(form_, r.BmpFile, kind == K::Image ? QStringLiteral("image") : QStringLiteral("btn"));
      r.Title = bmpHandleName(form_, kind == K::Image, owner ? owner : c.index());
    }
    if (kind == K::ListBox) {
      const QString& items = rec.ListBoxes[c.index()].Items;
      if (!items.isEmpty()) {
        c.clearItems();
        for (const QString& item : items.split(kLineMark)) c.addItem(item);
      }
    }
    if (kind == K::CheckBox) s.CheckValueByCode = 1;
    if (kind == K::OptionButton) s.OptionValueByCode = 1;
    // A snapshot's controls take the stacking they had once all are back.
    if (mode_ == Mode::FormFile) {
      if (kind == K::Image && c.index() == 1) window_->sendToBack(&c);
      else window_->bringToFront(&c);
    }
    c.show();
  }

  void missingPicture(qsizetype lineIndex, const QString& whose, const QString& path) {
    note(lineIndex, whose + QStringLiteral(" file ") + path + QStringLiteral(" is missing or cannot be read; it stays empty."));
  }

  void addButton(const QString& item, const QString& tip, const QString& tag) {
    if (const auto& hook = designHooks().addProceduresButton) hook(item, tip, tag, form_);
  }

  void finish() {
    if (mode_ == Mode::Snapshot) return finishSnapshot();
    if (!menus_.menus.isEmpty()) {
      MenuStore& store = menuStore(form_);
      fillMenuStore(store, menus_.editorLines());
      // The bar is shown whether or not the menus window builds it: the form has menus.
      window_->setMenuVisible(store.hasMenus());
      if (const auto& hook = designHooks().buildMenuBar) hook(*window_);
    }
    window_->m_bDesignMode = true;
  }

  // ---- the menu-edit snapshot ----
  // A snapshot rebuilds the controls of a window that stays. Before anything changes every
  // line is taken apart and matched, by its name, with the shown control it was written
  // from, and every value that lives on a control must read back as that control holds it;
  // a line of another kind, a control missing or named twice, or a value that would come
  // back changed refuses the whole snapshot.
  bool checkSnapshot(const QStringList& lines, qsizetype formAt) {
    const auto refuse = [this](const QString& why) {
      result_.notes << why;
      return false;
    };
    const FormRec* rec = window_ ? formRecord(window_->number()) : nullptr;
    if (!rec) return refuse(QStringLiteral("its form is no longer in the project."));
    if (parseLine(formLine(), lines[formAt], mode_).name != rec->Name)
      return refuse(QStringLiteral("it is a copy of another form."));
    QHash<QString, DesignControl*> shown;
    for (DesignControl* c : window_->controls())
      if (!c->isHidden()) shown.insert(c->tag().toCaseFolded(), c);
    for (qsizetype at = formAt + 1; at < lines.size(); ++at) {
      const auto kind = kindOf(lines[at]);
      if (!kind) {
        if (lines[at].isEmpty()) continue;
        return refuse(QStringLiteral("line ") + QString::number(at + 1) + QStringLiteral(" is no line of a form."));
      }
      const LineSpec* layout = lineSpecOfKind(*kind);
      const auto controlKind = kindOfTable(layout);
      if (!controlKind) {
        if (layout) continue;  // the form's declarations and menus, which stay
        return refuse(QStringLiteral("line ") + QString::number(at + 1) + QStringLiteral(" is no line of a form."));
      }
      const ParsedLine parsed = parseLine(*layout, lines[at], mode_);
      const QString name = parsed.name.value_or(QString());
      DesignControl* c = shown.take(name.toCaseFolded());
      if (!c || c->kind() != *controlKind)
        return refuse(QStringLiteral("it holds ") + name + QStringLiteral(", which is no control of the form or stands twice."));
      if (const QString tag = changedField(*layout, parsed, *c); !tag.isEmpty())
        return refuse(name + QStringLiteral(": its ") + tag +
                      QStringLiteral(" would not come back as it is (a character the form file uses as a mark, or its "
                                     "closing tag, inside the value)."));
      rebuilt_.insert(name.toCaseFolded(), {c->kind(), c->index()});
    }
    if (!shown.isEmpty()) return refuse(shown.begin().value()->tag() + QStringLiteral(" is missing from it."));
    return true;
  }

  // The first field living on the control whose value the line does not give back as the
  // control holds it; empty when there is none.
  QString changedField(const LineSpec& layout, const ParsedLine& parsed, DesignControl& c) const {
    LineTarget t = target();
    t.window = window_;
    t.form = window_->number();
    t.formRec = formRecord(t.form);
    t.control = &c;
    t.kind = c.kind();
    t.index = c.index();
    t.eventObject = c.eventKey();
    const QList<const FieldSpec*> fields = layout.fieldsIn(mode_);
    for (qsizetype i = 0; i < fields.size(); ++i)
      if (fields[i]->place == Place::Proxy && parsed.values.value(i) != fields[i]->get(t)) return fields[i]->tag;
    return {};
  }

  // The controls the snapshot rebuilds go, their stacking order kept; the form is selected.
  void takeDownControls() {
    for (QObject* child : window_->surface()->children())
      if (auto* c = qobject_cast<DesignControl*>(child); c && c->index() >= 1 && rebuilt_.contains(c->tag().toCaseFolded()))
        stacking_ << c->selectionKey();
    window_->ShowHandles(false);
    window_->NameObjet = QStringLiteral("Form");
    window_->IndexObjet = 0;
    window_->ControlSel = nullptr;
    for (const Rebuilt& r : std::as_const(rebuilt_)) window_->designArray(r.kind).unload(r.index);
  }

  void finishSnapshot() {
    for (const QString& key : std::as_const(stacking_))
      if (DesignControl* c = window_->controlByKey(key)) window_->bringToFront(c);
    *formRecord(form_) = keptRecord_;
    emit window_->controlsRebuilt();
  }

  struct Rebuilt {
    ControlKind kind = ControlKind::Button;
    int index = 0;
  };
  QHash<QString, Rebuilt> rebuilt_;  // by the user name, case folded
  QStringList stacking_;             // selection keys, bottom to top
  FormRec keptRecord_;

  QString path_;
  Mode mode_;
  DesignWindow* window_ = nullptr;
  int form_ = 0;
  MenuLines menus_;
  QSet<QString> itemNames_;  // of the item lines read, case folded
  FormReadResult result_;
};
}  // namespace

FormReadResult readFormText(const QString& text, const QString& path, const ReadOptions& options) {
  return FormReader(path, options).run(text);
}

}  // namespace formfile

formfile::FormReadResult LeerForm(const QString& path) {
  QString error;
  const auto bytes = readWholeFile(path, kMaxTextFileBytes, &error);
  if (!bytes) return {0, {error}};
  return formfile::readFormText(cp1252::decode(*bytes), path);
}
