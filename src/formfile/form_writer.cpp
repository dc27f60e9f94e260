#include "formfile/form_writer.h"

#include <QMenuBar>
#include <array>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "formfile/read_back.h"
#include "platform/cp1252.h"
#include "platform/message_text.h"
#include "platform/safe_save.h"
#include "project/project_state.h"

namespace formfile {
namespace {
using K = ControlKind;

const QString& nameOf(const FieldSpec& field) { return field.shown.isEmpty() ? field.tag : field.shown; }

// One run of the writer over one form: the counters and the working values of the
// menu walk live as long as the file.
class FormComposer {
 public:
  FormComposer(int form, FormRec& rec, DesignWindow& window, Mode mode)
      : form_(form), rec_(rec), window_(window), mode_(mode) {
    const ProjectState& s = project();
    if (form < s.MenuStores.size()) menus_ = &s.MenuStores[form];
  }

  FormText run() {
    out_.reserve(1024 + 640 * window_.controls().size());
    LineTarget formTarget = target();
    const int added = window_.controlCount() - window_.Tag.toInt();
    writeLine(formLine(), added, rec_.Name, formTarget, rec_.Name);
    startMenu();
    for (DesignControl* c : window_.controls())
      if (!c->isHidden()) writeControl(*c);
    // Items loaded above the first one stand after the controls, as after any load.
    for (int k = 1; k < firstCount_; ++k) menuItemMet(k);
    blank();
    writeLine(declarationsLine(), std::nullopt, {}, formTarget, rec_.Name);
    return {out_, warnings_, leftOut_, refused_};
  }

 private:
  LineTarget target() const {
    LineTarget t;
    t.form = form_;
    t.formRec = &rec_;
    t.window = &window_;
    t.mode = mode_;
    return t;
  }

  void blank() { out_ += kCrLf; }

  void warn(const QString& where, const QString& what) { warnings_ << where + QStringLiteral(": ") + what; }
  void refuse(const QString& where, const QString& what) { refused_ << where + QStringLiteral(": ") + what; }

  // What the code page lacks in the form file is saved as "?": a warning names it, the save goes on.
  void warnLacking(const QString& where, const QString& what, const QString& text) {
    if (mode_ == Mode::FormFile && !cp1252::holds(text))
      warn(where, what + QStringLiteral(" holds characters outside Windows-1252; they are saved as \"?\"."));
  }

  // Everything the reader would not give back as the field holds it is refused; what the
  // code page lacks is saved as "?" and named.
  void check(const FieldValue& v, const QString& where) {
    // A list of captions is checked caption by caption, so the refusal can name the item.
    if (v.field->captionList) return;
    if (const QString part = unreadablePart(*v.field, v.value); !part.isEmpty())
      refuse(where, nameOf(*v.field) + QStringLiteral(" holds ") + part + QLatin1Char('.'));
    warnLacking(where, nameOf(*v.field), v.value);
  }

  void checkName(const LineSpec& layout, const QString& name, const QString& where) {
    if (!layout.nameGap) return;
    if (name.contains(QLatin1Char('}')))
      refuse(where, QStringLiteral("its name holds \"}\", which would end the name early."));
    warnLacking(where, QStringLiteral("its name"), name);
  }

  bool writeLine(const LineSpec& layout, std::optional<int> number, const QString& name, const LineTarget& t,
            const QString& where) {
    const auto values = readFields(layout, t, mode_);
    if (!values) {
      warn(where, QStringLiteral("left out: its record is missing."));
      leftOut_ << where;
      return false;
    }
    checkName(layout, name, where);
    for (const FieldValue& v : *values) check(v, where);
    composeLineInto(out_, layout, number, name, *values);
    out_ += kCrLf;
    return true;
  }

  void writeControl(DesignControl& c) {
    blank();
    LineTarget t = target();
    t.control = &c;
    t.kind = c.kind();
    t.index = c.index();
    t.eventObject = c.eventKey();
    // A control's line carries its own index, which its records and code are kept under,
    // so that it keeps the index through a delete, a save and an open.
    const bool hasNumber = controlLine(c.kind()).numberGap.has_value();
    if (c.kind() == K::PopUpMenu) writePopupCode(c);
    writeLine(controlLine(c.kind()), hasNumber ? std::optional<int>(c.index()) : std::nullopt, c.tag(), t, c.tag());
  }

  // The [Sub] lines of a popup's items and sub-items that have code, and a warning for
  // each item its item list would not give back as it is.
  void writePopupCode(const DesignControl& c) {
    const ProjectState& s = project();
    if (form_ >= s.PopupMenuStores.size() || c.index() >= s.PopupMenuStores[form_].size()) return;
    const PopupMenuData& popup = s.PopupMenuStores[form_][c.index()];
    if (mode_ == Mode::FormFile) checkPopupList(c.tag(), popup);
    for (qsizetype j = 1; j < popup.Items.size() && mode_ == Mode::FormFile; ++j) {
      const PopupItemRec& it = popup.Items[j];
      writeSub(it.Name, c.tag());
      for (qsizetype k = 1; k <= it.SubItemCount && k < it.SubItems.size(); ++k) writeSub(it.SubItems[k].Name, c.tag());
    }
  }

  void checkPopupList(const QString& where, const PopupMenuData& popup) {
    for (qsizetype j = 1; j < popup.Items.size(); ++j) {
      const PopupItemRec& it = popup.Items[j];
      checkCaption(where + QStringLiteral(" item ") + it.Name, CaptionOf::PopupItem, it.Caption);
      for (qsizetype k = 1; k <= it.SubItemCount && k < it.SubItems.size(); ++k)
        checkCaption(where + QStringLiteral(" item ") + it.SubItems[k].Name, CaptionOf::PopupSubItem,
                     it.SubItems[k].Caption);
    }
  }

  void checkCaption(const QString& where, CaptionOf kind, const QString& caption) {
    if (const QString part = unreadableCaption(kind, caption); !part.isEmpty())
      refuse(where, QStringLiteral("its caption holds ") + part + QLatin1Char('.'));
    warnLacking(where, QStringLiteral("its caption"), caption);
  }

  void writeSub(const QString& name, const QString& popupName) {
    LineTarget t = target();
    t.eventObject = name;
    const auto values = readFields(subLine(), t, mode_);
    if (!values || escapeValue(Escape::Code, values->first().value).isEmpty()) return;
    writeLine(subLine(), std::nullopt, name, t, popupName + QStringLiteral(" item ") + name);
  }

  // ---- the menu bar ----
  // The menus come from the form's menu store, the model the design bar is built from:
  // the first menu's item lines where the walk meets its item controls (the first at the
  // start, the others after the controls, as after any load), then its [Menu] line and
  // every later menu, each menu's item lines before its own [Menu] line.

  // The items of menu m (its MenuTops index), in menu order.
  QList<const MenuItemRec*> itemsOf(int m) const {
    QList<const MenuItemRec*> out;
    for (const MenuItemRec& item : menus_->MenuItems)
      if (item.Parent == m) out.append(&item);
    return out;
  }

  void startMenu() {
    const QMenuBar* bar = window_.menuBarWidget();
    if (!bar || bar->isHidden() || !menus_ || !menus_->hasMenus()) return;
    first_ = itemsOf(1);
    firstCount_ = int(first_.size());
    blank();  // the menu title
    if (firstCount_ == 0) closeFirstMenu();
    else menuItemMet(0);
  }

  void menuItemMet(int k) {
    blank();
    writeItem(menuItemLine(), k, *first_[k]);
    if (k == firstCount_ - 1) closeFirstMenu();
  }

  void writeItem(const LineSpec& layout, int number, const MenuItemRec& item) {
    LineTarget t = target();
    t.eventObject = item.Name;
    writeLine(layout, number, item.Name, t, QStringLiteral("menu item ") + item.Name);
  }

  // A menu's [Menu] line. The store's item captions carry no level prefix; dots of their
  // own ("Save As...") are part of the caption.
  void writeMenu(const LineSpec& layout, int m, const QList<const MenuItemRec*>& items) {
    const MenuTopRec& top = menus_->MenuTops[m];
    const QString where = QStringLiteral("menu ") + top.Name;
    MenuLineValues values{top.Caption, {}};
    for (const MenuItemRec* item : items) values.captions << item->Caption;
    if (!readsBackAsMenuLine(false, top.Caption, top.Name))
      refuse(where, QStringLiteral("its caption or name would not read back as it is (a caption starting with \"...\", "
                                   "or a name holding \"    (\")."));
    for (const MenuItemRec* item : items) {
      const QString itemWhere = QStringLiteral("menu item ") + item->Name;
      checkCaption(itemWhere, CaptionOf::MenuItem, item->Caption);
      if (!readsBackAsMenuLine(true, item->Caption, item->Name))
        refuse(itemWhere, QStringLiteral("its caption or name would not read back as it is (blanks at the caption's "
                                         "ends, or a name holding \"    (\")."));
    }
    LineTarget t = target();
    t.menu = &values;
    writeLine(layout, m, top.Name, t, where);
  }

  // The reader makes the menu store from menu-editor lines, as the menu editor does.
  static bool readsBackAsMenuLine(bool sub, const QString& caption, const QString& name) {
    const menuline::Parts p = menuline::split(menuline::join(sub, caption, name));
    return p.sub == sub && (sub ? menuline::keptCaption(p.caption) : p.head) == caption && p.name == name;
  }

  void closeFirstMenu() {
    blank();
    writeMenu(firstMenuLine(), 1, first_);
    blank();
    for (int m = 2; m < menus_->MenuTops.size(); ++m) {
      const QList<const MenuItemRec*> items = itemsOf(m);
      for (int p = 0; p < items.size(); ++p) {
        writeItem(itemMenuLine(), p, *items[p]);
        blank();
      }
      writeMenu(laterMenuLine(), m, items);
    }
  }

  int form_;
  FormRec& rec_;
  DesignWindow& window_;
  Mode mode_;
  const MenuStore* menus_ = nullptr;
  int firstCount_ = 0;
  QList<const MenuItemRec*> first_;
  QString out_;
  QStringList warnings_;
  QStringList leftOut_;
  QStringList refused_;
};
}  // namespace

std::optional<FormText> composeForm(int formNumber, Mode mode) {
  FormRec* rec = formRecord(formNumber);
  ProjectState& s = project();
  DesignWindow* window = formNumber < s.FormUsers.size() ? s.FormUsers[formNumber].data() : nullptr;
  if (!rec || !window) return std::nullopt;
  return FormComposer(formNumber, *rec, *window, mode).run();
}

QByteArray encodeForm(const QString& text, Mode mode) {
  return mode == Mode::Snapshot ? text.toUtf8() : cp1252::encode(text);
}

namespace {
QString refusedFormMessage(int formNumber, const QStringList& refused) {
  const FormRec* rec = formRecord(formNumber);
  const QString form = rec ? rec->Name : QStringLiteral("Form ") + QString::number(formNumber);
  return form + QStringLiteral("'s file was not written: these values would not come back from it as they are.\r\n") +
         listedLines(refused) + QStringLiteral("\r\nChange them and save again.");
}
}  // namespace

std::optional<QByteArray> formFileBytes(int formNumber, QString* error, QStringList* warnings) {
  const auto composed = composeForm(formNumber, Mode::FormFile);
  if (!composed) {
    *error = QStringLiteral("Form ") + QString::number(formNumber) + QStringLiteral(" has no design window to save.");
    return std::nullopt;
  }
  if (!composed->refused.isEmpty()) {
    *error = refusedFormMessage(formNumber, composed->refused);
    return std::nullopt;
  }
  if (warnings) *warnings += composed->warnings;
  return encodeForm(composed->text, Mode::FormFile);
}

}  // namespace formfile

bool EscribirForm(int formNumber, QString* error, QStringList* warnings) {
  const FormRec* rec = formRecord(formNumber);
  QString why;
  const auto bytes = rec ? formfile::formFileBytes(formNumber, &why, warnings) : std::nullopt;
  if (!bytes) {
    if (error) *error = rec ? why : QStringLiteral("Form ") + QString::number(formNumber) + QStringLiteral(" is not in the project.");
    return false;
  }
  return saveFileWhole(rec->FilePath, *bytes, error);
}
