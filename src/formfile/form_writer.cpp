#include "formfile/form_writer.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "formfile/form_lists.h"
#include "platform/cp1252.h"
#include "platform/safe_save.h"
#include "project/project_state.h"

namespace formfile {
namespace {
using K = ControlKind;

// Whether a value holds ">" and the tag, which would end it early.
bool holdsCloser(const QString& value, const QString& tag) {
  for (qsizetype at = value.indexOf(tag, 1, Qt::CaseInsensitive); at > 0; at = value.indexOf(tag, at + 1, Qt::CaseInsensitive))
    if (value[at - 1] == QLatin1Char('>')) return true;
  return false;
}

bool fitsCodePage(const QString& s) {
  for (QChar c : s)
    if (c.unicode() >= 0x80) return cp1252::decode(cp1252::encode(s)) == s;
  return true;
}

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
    return {out_, warnings_};
  }

 private:
  LineTarget target() const {
    LineTarget t;
    t.form = form_;
    t.formRec = &rec_;
    t.window = &window_;
    return t;
  }

  void blank() { out_ += kCrLf; }

  void warn(const QString& where, const QString& what) { warnings_ << where + QStringLiteral(": ") + what; }

  void check(const FieldValue& v, const QString& where) {
    const QString& tag = v.field->tag;
    const QString& marks = marksOf(v.field->escape);
    if (std::any_of(marks.begin(), marks.end(), [&v](QChar m) { return v.value.contains(m); }))
      warn(where, tag + QStringLiteral(" holds a character the form file uses as a mark; it will not read back as it is."));
    if (holdsCloser(v.value, tag))
      warn(where, tag + QStringLiteral(" holds \">") + tag + QStringLiteral("\", which would end the value early."));
    if (mode_ == Mode::FormFile && !fitsCodePage(v.value))
      warn(where, tag + QStringLiteral(" holds characters outside Windows-1252; they are saved as \"?\"."));
  }

  bool writeLine(const LineSpec& spec, std::optional<int> number, const QString& name, const LineTarget& t,
            const QString& where) {
    const auto values = readFields(spec, t, mode_);
    if (!values) {
      warn(where, QStringLiteral("left out: its record is missing."));
      return false;
    }
    for (const FieldValue& v : *values) check(v, where);
    composeLineInto(out_, spec, number, name, *values);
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
    const int n = ++counters_[static_cast<int>(c.kind())];
    const bool hasNumber = controlLine(c.kind()).numberGap.has_value();
    if (c.kind() == K::PopUpMenu) writePopupCode(c);
    writeLine(controlLine(c.kind()), hasNumber ? std::optional<int>(n) : std::nullopt, c.tag(), t, c.tag());
  }

  // The [Sub] lines of a popup's items and sub-items that have code, and a warning for
  // captions and names its item list cannot carry.
  void writePopupCode(const DesignControl& c) {
    const ProjectState& s = project();
    if (form_ >= s.PopupMenuStores.size() || c.index() >= s.PopupMenuStores[form_].size()) return;
    const PopupMenuData& popup = s.PopupMenuStores[form_][c.index()];
    if (popup.ItemsFlag == 1) return;
    const auto item = [&](const QString& caption, const QString& name, bool sub) {
      const QString marks = popupListMarks(sub);
      if (mode_ == Mode::FormFile && std::any_of(marks.begin(), marks.end(), [&](QChar m) {
            return caption.contains(m) || name.contains(m);
          }))
        warn(c.tag(), QStringLiteral("item ") + name + QStringLiteral(" holds a character its item list uses as a mark."));
      if (mode_ == Mode::FormFile) writeSub(name, c.tag());
    };
    for (qsizetype j = 1; j < popup.Items.size(); ++j) {
      const PopupItemRec& it = popup.Items[j];
      item(it.Caption, it.Name, false);
      for (qsizetype k = 1; k <= it.SubItemCount && k < it.SubItems.size(); ++k)
        item(it.SubItems[k].Caption, it.SubItems[k].Name, true);
    }
  }

  void writeSub(const QString& name, const QString& popupName) {
    LineTarget t = target();
    t.eventObject = name;
    const auto values = readFields(subLine(), t, mode_);
    if (!values || escapeValue(Escape::Code, values->first().value).isEmpty()) return;
    writeLine(subLine(), std::nullopt, name, t, popupName + QStringLiteral(" item ") + name);
  }

  // ---- the menu bar ----

  QString itemName(int q) const {
    return menus_ && q >= 0 && q < menus_->MenuItems.size() ? menus_->MenuItems[q].Name : QString();
  }
  bool hasItem(int q) const { return menus_ && q >= 0 && q < menus_->MenuItems.size(); }

  void startMenu() {
    const QMenuBar* bar = window_.menuBarWidget();
    if (!bar || bar->isHidden()) return;
    const QList<QAction*> items = window_.ItemMnuBar();
    firstCount_ = int(items.size());
    const QStringList captions = menus_ ? menus_->MenuCaptions : QStringList();
    // A first menu without items keeps only the empty item 0, which is no item.
    if (firstCount_ == 1 && items[0]->text().isEmpty() && !(captions.size() > 1 && captions[1].startsWith(QLatin1String("..."))))
      firstCount_ = 0;
    blank();  // the menu title
    if (firstCount_ == 0) closeFirstMenu();
    else menuItemMet(0);
  }

  void menuItemMet(int k) {
    blank();
    const QAction* item = window_.ItemMnuBar().value(k);
    first_.captions << (item ? item->text() : QString());
    writeItem(menuItemLine(), k, itemName(k), hasItem(k));
    if (k == firstCount_ - 1) closeFirstMenu();
  }

  void writeItem(const LineSpec& spec, int number, const QString& name, bool known) {
    if (!known) {
      warn(rec_.Name, QStringLiteral("menu item ") + QString::number(number) + QStringLiteral(" left out: it has no name."));
      return;
    }
    LineTarget t = target();
    t.eventObject = name;
    writeLine(spec, number, name, t, QStringLiteral("menu item ") + name);
  }

  void writeMenu(const LineSpec& spec, int m, MenuLineValues& values) {
    if (!menus_ || m >= menus_->MenuTops.size()) {
      warn(rec_.Name, QStringLiteral("menu ") + QString::number(m) + QStringLiteral(" left out: it has no name."));
      return;
    }
    for (const QString& c : values.captions)
      if (breaksMenuList(c)) warn(QStringLiteral("menu ") + menus_->MenuTops[m].Name, QStringLiteral("a caption holds a mark of the menu list."));
    LineTarget t = target();
    t.menu = &values;
    writeLine(spec, m, menus_->MenuTops[m].Name, t, QStringLiteral("menu ") + menus_->MenuTops[m].Name);
  }

  void closeFirstMenu() {
    blank();
    first_.title = window_.mnuBar() ? window_.mnuBar()->title() : QString();
    writeMenu(firstMenuLine(), 1, first_);
    blank();
    laterMenus();
  }

  void laterMenus() {
    if (!menus_) return;
    const QStringList& captions = menus_->MenuCaptions;
    int m = 1;
    int q = firstCount_;
    MenuLineValues pending;
    const auto close = [&] {
      if (pending.title.isEmpty()) return;
      ++m;
      writeMenu(laterMenuLine(), m, pending);
      pending = {};
    };
    for (qsizetype i = firstCount_ + 1; i < captions.size(); ++i) {
      const QString& entry = captions[i];
      if (entry.startsWith(QLatin1String("..."))) {
        writeItem(itemMenuLine(), int(pending.captions.size()), itemName(q), hasItem(q));
        ++q;
        pending.captions << QString(entry).remove(QStringLiteral("..."));
        blank();
      } else {
        close();
        pending.title = entry;
      }
    }
    close();
  }

  int form_;
  FormRec& rec_;
  DesignWindow& window_;
  Mode mode_;
  const MenuStore* menus_ = nullptr;
  std::array<int, kControlKindCount> counters_{};
  int firstCount_ = 0;
  MenuLineValues first_;
  QString out_;
  QStringList warnings_;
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

}  // namespace formfile

bool EscribirForm(int formNumber, QString* error, QStringList* warnings) {
  using namespace formfile;
  const FormRec* rec = formRecord(formNumber);
  const auto composed = composeForm(formNumber, Mode::FormFile);
  if (!rec || !composed) {
    if (error) *error = QStringLiteral("Form ") + QString::number(formNumber) + QStringLiteral(" is not in the project.");
    return false;
  }
  if (warnings) *warnings += composed->warnings;
  return saveFileWhole(rec->FilePath, encodeForm(composed->text, Mode::FormFile), error);
}
