/*
 * Writes each form's declaration block: the form, each popup menu followed by its items, then the
 * controls kind by kind in a fixed order, with the menu bar, its menus and its items between the
 * two groups of kinds. After that come the $Resource lines for the form's icon and for its button
 * and image pictures. declareGroup folds the elements of an array into one sized declaration.
 * PictureResources lets controls that show the same picture file share one resource. The default
 * icon is declared at most once per run through the Generation's flag, so every form must go
 * through the same Generation.
 */
#include "generator/object_declarations.h"

#include <QSet>

#include "designer/design_array.h"
#include "designer/design_control.h"
#include "designer/design_window.h"
#include "designer/source_names.h"
#include "generator/generation.h"
#include "generator/procedure_walk.h"
#include "platform/paths.h"
#include "project/project_state.h"

namespace {
using K = ControlKind;

struct DeclaredKind {
  K kind;
  const char* rapidqClass;  // spelled as the compiler's own samples spell it
};

// The kinds before the menu bar, and after it, in the order of the block.
constexpr DeclaredKind kBeforeMenu[] = {
    {K::WinSock, "QSocket"},        {K::Button, "QButton"},   {K::CheckBox, "QCheckBox"},
    {K::ComboBox, "Qcombobox"},     {K::Image, "QImage"},    {K::Label, "Qlabel"},
    {K::ListBox, "Qlistbox"},       {K::OptionButton, "QRadiobutton"},
    {K::RichTextBox, "Qrichedit"},  {K::TextBox, "Qedit"}};
constexpr DeclaredKind kAfterMenu[] = {
    {K::Time, "Qtimer"},          {K::OpenDialog, "Qopendialog"},
    {K::SaveDialog, "Qsavedialog"}, {K::FileStream, "QFileStream"},
    {K::TransparentFrame, "QGlassFrame"}, {K::HtmlViewer, "QOleContainer"}};

// One group of names, each declared once: the elements of an array share one declaration,
// written where the first of them stands, sized by the largest subscript among them (the
// group's count when no subscript can be read). Empty names declare nothing.
void declareGroup(SourceBuilder& out, const QStringList& names, int count, const char* rapidqClass, bool arrayForm) {
  // First pass: the highest subscript for each case-folded base name. For example Btn(1), Btn(4)
  // and btn(2) give Btn a bound of 4. Names with no parenthesis, or one that starts the name, are
  // skipped here.
  const QLatin1StringView cls(rapidqClass);
  QHash<QString, int> bounds;
  if (arrayForm) {
    for (const QString& name : names) {
      const qsizetype paren = name.indexOf(QLatin1Char('('));
      if (paren <= 0) continue;
      const QString key = name.left(paren).toCaseFolded();
      bounds.insert(key, std::max(bounds.value(key, -1), subscriptOf(name, paren)));
    }
  }
  QSet<QString> declared;
  for (const QString& name : names) {
    const qsizetype paren = arrayForm ? name.indexOf(QLatin1Char('(')) : -1;
    // Names without a parenthesis, and every name when arrayForm is false, get one plain Dim each.
    // Empty names get none.
    if (paren < 0) {
      if (!name.isEmpty()) out.line("Dim ", name, " As ", cls);
      continue;
    }
    const QString base = name.left(paren);
    const QString key = base.toCaseFolded();
    // Only the first element of an array writes the Dim, where it stands in the list. Later
    // elements with the same base, in any case, are passed over.
    if (base.isEmpty() || declared.contains(key)) continue;
    declared.insert(key);
    const int bound = bounds.value(key, -1);
    // When no element gave a subscript of 0 or more, the bound stays -1 and count is used instead.
    out.line("Dim ", base, "(", bound < 0 ? count : bound, ") As ", cls);
  }
}

// The names are the tags in element order, and the fallback size is the kind's ubound in the
// window.
void declareKind(SourceBuilder& out, const DesignWindow& window, const DeclaredKind& d) {
  QStringList names;
  if (d.kind == K::TransparentFrame) {
    // A form has one frame, always the element with index 1.
    if (const DesignControl* frame = window.control(K::TransparentFrame, 1)) names << frame->tag();
  } else {
    for (const DesignControl* c : window.designArray(d.kind).elements()) names << c->tag();
  }
  declareGroup(out, names, window.ubound(d.kind), d.rapidqClass, declaredAsArray(d.kind));
}

// Each popup's Dim comes right before its items. The items are declared one by one, without array
// form, so items and sub-items each get their own line.
void declarePopups(SourceBuilder& out, const DesignWindow& window, int formNumber) {
  for (const DesignControl* popup : window.designArray(K::PopUpMenu).elements()) {
    if (!popup->tag().isEmpty()) out.line("Dim ", popup->tag(), " As QPopupmenu");
    QStringList names;
    for (const PopupEntry& e : popupEntries(formNumber, popup->index())) names << e.name;
    declareGroup(out, names, 0, "QMenuItem", false);
  }
}

// Element 0 of MenuTops holds no menu, so its count is the size less one. Empty names in either
// list declare nothing.
void declareMenuBar(SourceBuilder& out, const FormWalk& walk) {
  out.line("Dim ", walk.menuBar, " As QMainMenu");
  const MenuStore& store = formMenus(walk.number);
  QStringList menus;
  for (qsizetype k = 1; k < store.MenuTops.size(); ++k) menus << store.MenuTops[k].Name;
  declareGroup(out, menus, int(store.MenuTops.size()) - 1, "QMenuItem", true);
  QStringList items;
  for (const MenuItemRec& item : store.MenuItems) items << item.Name;
  declareGroup(out, items, int(store.MenuItems.size()) - 1, "QMenuItem", true);
}

QString quotedPath(const QString& path) { return QLatin1Char('"') + path + QLatin1Char('"'); }

void DeclararRecursos(Generation& g, const DesignWindow* window, const FormRec& rec, int formNumber) {
  // Every form whose icon is "(Default)" shares the one Default_Icon resource. Any other icon gets
  // a resource named by the form number, such as Form2_Icon.
  if (rec.IcoHandle == QLatin1String("(Default)")) {
    if (!g.defaultIconDone) g.out.line("$Resource Default_Icon As ", quotedPath(g.defaultIconPath()));
    g.defaultIconDone = true;
  } else {
    const QString icon = g.resolved(rec.IcoHandle);
    g.out.note(rec.Name, QStringLiteral("Icon"), icon);
    g.out.line("$Resource Form", formNumber, "_Icon As ", quotedPath(icon));
  }
  // Without a design window, a form gets only its icon resource.
  if (!window) return;
  // Only buttons and images have picture resources. A control declares one only when it owns its
  // file, so two buttons on form 1 that show one file yield one line, named after the owner, such
  // as Frm1Btn3_Bmp.
  for (const auto& [kind, word] : {std::pair{K::Button, "Btn"}, std::pair{K::Image, "Image"}}) {
    const PictureResources pictures(*window, rec, kind);
    for (const DesignControl* c : window->designArray(kind).elements())
      if (pictures.declares(c->index())) {
        const QString picture = g.resolved(pictureFile(rec, kind, c->index()));
        g.out.note(c->tag(), QStringLiteral("Picture"), picture);
        g.out.line("$Resource Frm", formNumber, word, c->index(), "_Bmp As ", quotedPath(picture));
      }
  }
}
}  // namespace

QString Generation::resolved(const QString& stored) const { return paths::resolve(stored, projectFolder); }
QString Generation::defaultIconPath() const { return paths::join(programFolder, QStringLiteral("IconApp.ico")); }

QString pictureFile(const FormRec& rec, ControlKind kind, int index) {
  // Any kind other than a button or an image, or an index outside the list, gives an empty file.
  const QList<ControlRec>* list = kind == K::Button ? &rec.Buttons : kind == K::Image ? &rec.Images : nullptr;
  if (!list || index < 0 || index >= list->size()) return {};
  const QString& file = (*list)[index].BmpFile;
  return file == QLatin1String("(None)") ? QString() : file;
}

PictureResources::PictureResources(const DesignWindow& window, const FormRec& rec, ControlKind kind)
    : rec_(rec), kind_(kind) {
  // Each case-folded file is mapped to the first element, in the array's element order, that shows
  // it. Controls with no picture are not mapped.
  for (const DesignControl* c : window.designArray(kind).elements()) {
    const QString file = pictureFile(rec, kind, c->index());
    if (file.isEmpty()) continue;
    const QString key = file.toCaseFolded();
    if (!first_.contains(key)) first_.insert(key, c->index());
  }
}

int PictureResources::owner(int index) const {
  const QString file = pictureFile(rec_, kind_, index);
  // Gives 0 when the control shows no picture, or when its file was not mapped at construction.
  return file.isEmpty() ? 0 : first_.value(file.toCaseFolded(), 0);
}

void DeclararObjetos(Generation& g, const FormWalk& walk) {
  // A walk with no record writes nothing. A walk with no window writes only the form's Dim, the
  // blank line and its icon resource.
  if (!walk.rec) return;
  const DesignWindow* window = walk.window;
  g.out.line("Dim ", walk.rec->Name, " As QForm");
  if (window) {
    declarePopups(g.out, *window, walk.number);
    for (const DeclaredKind& d : kBeforeMenu) declareKind(g.out, *window, d);
    // The menu bar is declared only when walkMenuBar gave it a name, that is, when the form shows
    // one.
    if (!walk.menuBar.isEmpty()) declareMenuBar(g.out, walk);
    for (const DeclaredKind& d : kAfterMenu) declareKind(g.out, *window, d);
  }
  g.out.blank();
  DeclararRecursos(g, window, *walk.rec, walk.number);
}
