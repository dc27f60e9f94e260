#include "formfile/form_reader.h"

#include <QHash>
#include <algorithm>

#include "designer/control_defaults.h"
#include "designer/design_array.h"
#include "designer/design_control.h"
#include "designer/design_hooks.h"
#include "designer/design_window.h"
#include "designer/picture_file.h"
#include "designer/user_names.h"
#include "formfile/form_parse.h"
#include "platform/cp1252.h"
#include "platform/message_text.h"
#include "platform/file_read.h"
#include "platform/screen_metrics.h"
#include "project/grid_services.h"
#include "project/menu_store.h"
#include "project/project_state.h"

namespace formfile {
namespace {
using K = ControlKind;
constexpr int kMaxForms = 32767;

// Whether the line carries the field of that tag.
bool carries(const LineSpec& layout, const ParsedLine& parsed, QStringView tag) {
  const QList<const FieldSpec*> fields = layout.fieldsIn(Mode::FormFile);
  for (qsizetype i = 0; i < fields.size() && i < parsed.values.size(); ++i)
    if (fields[i]->tag == tag) return parsed.values[i].has_value();
  return false;
}

// The notes as a message lists them, each with its line's number.
ListedLines noteLines(const ReadNotes& notes) {
  ListedLines out;
  for (const ListedLines::Line& n : notes.kept())
    out.add(n.order, n.order < 0 ? n.text : QStringLiteral("line ") + QString::number(n.order + 1) + QStringLiteral(": ") + n.text,
            n.alwaysShown);
  out.addUnlisted(notes.unlisted());
  return out;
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

// The build step: makes what a form's description holds, a new form with its window, or
// (snapshot mode) the controls of a window that stays.
class FormBuilder {
 public:
  FormBuilder(const FormDescription& description, const QString& path, const ReadOptions& options)
      : d_(description), path_(path), mode_(options.mode),
        window_(options.mode == Mode::Snapshot ? options.window : nullptr), notes_(description.notes) {}

  FormReadResult run() {
    ReadingFlags flags;
    if (!d_.hasForm) return finishResult();
    if (mode_ == Mode::Snapshot && !checkSnapshot()) return result_;
    if (!startForm()) return finishResult();
    // Each entry brings at most one object's empty entries and one text: room for all at once.
    if (mode_ == Mode::FormFile) project().EventCode.reserve(d_.entries.size() + 1);
    for (const FormEntry& e : d_.entries) build(e);
    finish();
    return finishResult();
  }

 private:
  FormReadResult finishResult() {
    result_.notes = noteLines(notes_);
    return result_;
  }

  void note(qsizetype lineIndex, const QString& what) { notes_.add(lineIndex, what); }

  LineTarget target() const {
    LineTarget t;
    t.form = form_;
    t.formRec = formRecord(form_);
    t.window = window_;
    t.mode = mode_;
    return t;
  }

  void apply(const LineSpec& layout, const ParsedLine& parsed, const LineTarget& t, qsizetype lineIndex) {
    applyNoted(layout, parsed, t, mode_, lineIndex, notes_);
  }

  // ---- the form line ----

  bool startForm() {
    if (mode_ == Mode::Snapshot) {
      form_ = window_->number();
      result_.formNumber = form_;
      keptRecord_ = *formRecord(form_);
      takeDownControls();
      return true;
    }
    ProjectState& s = project();
    const LineSpec& layout = formLine();
    const ParsedLine& parsed = d_.formLine;
    const int n = s.FormCount + 1;
    if (n > kMaxForms) {
      note(-1, QStringLiteral("the project holds as many forms as it can; nothing was read."));
      return false;
    }
    const QString& name = d_.formName;
    // A form of the same name and file, or a name another form or control holds, is refused.
    if (FormYaExiste(name, path_) || userNameInUse(name)) {
      note(-1, name + QStringLiteral(" already exist!"));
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
    apply(layout, parsed, target(), d_.formLineIndex);
    sizeWindow(rec, carries(layout, parsed, u"Width"), carries(layout, parsed, u"Height"));
    window_->NameObjet = QStringLiteral("Form");
    const bool defaultIcon = rec.IcoHandle == QLatin1String("(Default)");
    if (const auto icon = loadPicture(defaultIcon ? defaultIconPath() : rec.IcoHandle)) window_->setWindowIcon(QIcon(*icon));
    else if (!defaultIcon) missingPicture(d_.formLineIndex, QStringLiteral("the form's icon"), rec.IcoHandle);
    checkAppIcon(rec);
    if (carriesCode(layout, parsed, mode_)) addButton(QString(), rec.Name, QStringLiteral("Form") + QString::number(n));
    return true;
  }

  // The project's application icon is the one its first form carries (a line without it
  // means the default); Compile hands it to the compiler, so the open names one it cannot
  // find, as it names the form's own icon.
  void checkAppIcon(const FormRec& rec) {
    const QString& icon = rec.IconApp;
    if (appIconRecord() != &rec || icon.isEmpty() || icon == QLatin1String("(Default)") || loadPicture(icon)) return;
    missingPicture(d_.formLineIndex, QStringLiteral("the application icon"), icon,
                   QStringLiteral("Compile needs it: choose another application icon."));
  }

  // The window takes the size the line gives; a size it does not give is the window's.
  void sizeWindow(FormRec& rec, bool width, bool height) {
    if (!width) rec.Width = qint16(ScreenMetrics::twipsToPixelsX(window_->widthTwips()));
    if (!height) rec.Height = qint16(ScreenMetrics::twipsToPixelsY(window_->heightTwips()));
    window_->setSizeTwips(double(rec.Width) * ScreenMetrics::twipsPerPixelX(), double(rec.Height) * ScreenMetrics::twipsPerPixelY());
  }

  // ---- the other lines ----

  void build(const FormEntry& e) {
    switch (e.what) {
      case FormEntry::What::Control: return buildControl(e);
      case FormEntry::What::ItemCode: return buildItemCode(e);
      case FormEntry::What::Declarations: return apply(*e.layout, e.line, target(), e.lineIndex);
    }
  }

  // A popup item's or a menu item's code, under its name.
  void buildItemCode(const FormEntry& e) {
    LineTarget t = target();
    t.eventObject = e.name;
    apply(*e.layout, e.line, t, e.lineIndex);
    if (e.menuItem && carriesCode(*e.layout, e.line, mode_))
      if (const auto& hook = designHooks().addMenuItemButton) hook(e.name, form_);
  }

  void buildControl(const FormEntry& e) {
    // A snapshot's control comes back at the index it had, found by its name.
    const int index = mode_ == Mode::Snapshot ? rebuilt_.value(e.name.toCaseFolded()).index : e.index;
    DesignControl* c = createControl(e.kind, index, e.name);
    if (!c) return note(e.lineIndex, QStringLiteral("the control could not be made; left out."));
    FormRec& rec = *formRecord(form_);
    LineTarget t = target();
    t.control = c;
    t.kind = e.kind;
    t.index = index;
    t.eventObject = c->eventKey();
    apply(*e.layout, e.line, t, e.lineIndex);
    finishControl(*c, rec, e.lineIndex);
    if (mode_ == Mode::FormFile && carriesCode(*e.layout, e.line, mode_)) addButton(QString(), c->tag(), c->eventKey());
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

  void missingPicture(qsizetype lineIndex, const QString& whose, const QString& path,
                      const QString& outcome = QStringLiteral("it stays empty.")) {
    note(lineIndex, whose + QStringLiteral(" file ") + path + QStringLiteral(" is missing or cannot be read; ") + outcome);
  }

  void addButton(const QString& item, const QString& tip, const QString& tag) {
    if (const auto& hook = designHooks().addProceduresButton) hook(item, tip, tag, form_);
  }

  void finish() {
    if (mode_ == Mode::Snapshot) return finishSnapshot();
    if (!d_.menus.menus.isEmpty()) {
      MenuStore& store = menuStore(form_);
      fillMenuStore(store, d_.menus.editorLines());
      // The bar is shown whether or not the menus window builds it: the form has menus.
      window_->setMenuVisible(store.hasMenus());
      if (const auto& hook = designHooks().buildMenuBar) hook(*window_);
    }
    window_->m_bDesignMode = true;
  }

  // ---- the menu-edit snapshot ----
  // A snapshot rebuilds the controls of a window that stays. Before anything changes every
  // control line is matched, by its name, with the shown control it was written from, and
  // every value that lives on a control must read back as that control holds it; a line
  // that is no line of a form, a control missing or named twice, or a value that would
  // come back changed refuses the whole snapshot.
  bool checkSnapshot() {
    const auto refuse = [this](const QString& why) {
      result_.notes.add(why);
      return false;
    };
    const FormRec* rec = window_ ? formRecord(window_->number()) : nullptr;
    if (!rec) return refuse(QStringLiteral("its form is no longer in the project."));
    if (!d_.refused.isEmpty()) return refuse(d_.refused);
    if (d_.formName != rec->Name) return refuse(QStringLiteral("it is a copy of another form."));
    QHash<QString, DesignControl*> shown;
    for (DesignControl* c : window_->controls())
      if (!c->isHidden()) shown.insert(c->tag().toCaseFolded(), c);
    for (const FormEntry& e : d_.entries) {
      if (e.what != FormEntry::What::Control) continue;
      DesignControl* c = shown.take(e.name.toCaseFolded());
      if (!c || c->kind() != e.kind)
        return refuse(QStringLiteral("it holds ") + e.name + QStringLiteral(", which is no control of the form or stands twice."));
      if (const QString tag = changedField(*e.layout, e.line, *c); !tag.isEmpty())
        return refuse(e.name + QStringLiteral(": its ") + tag +
                      QStringLiteral(" would not come back as it is (a character the form file uses as a mark, or its "
                                     "closing tag, inside the value)."));
      rebuilt_.insert(e.name.toCaseFolded(), {c->kind(), c->index()});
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

  const FormDescription& d_;
  QString path_;
  Mode mode_;
  DesignWindow* window_ = nullptr;
  int form_ = 0;
  ReadNotes notes_;
  FormReadResult result_;
};
}  // namespace

FormReadResult readFormText(const QString& text, const QString& path, const ReadOptions& options) {
  ParseOptions parse;
  parse.mode = options.mode;
  if (options.mode == Mode::FormFile) {
    parse.nameTaken = userNameInUse;
    parse.freeFormName = freeFormName(project().FormCount + 1);
  }
  return FormBuilder(parseFormText(text, parse), path, options).run();
}

}  // namespace formfile

formfile::FormReadResult LeerForm(const QString& path) {
  QString text;
  {
    // The bytes go before the read: it holds the text and views of its lines.
    QString error;
    const auto bytes = readWholeFile(path, kMaxTextFileBytes, &error);
    if (!bytes) {
      formfile::FormReadResult unread;
      unread.notes.add(error);
      return unread;
    }
    text = cp1252::decode(*bytes);
  }
  return formfile::readFormText(text, path);
}
