#pragma once
// A form's design as text, for comparing a design with the one its file reads back into:
// the form record, each control in the window's order with its record, its look and its
// line's fields as the file holds them (code included), the other code of the form, and
// its menu and popup stores. A control's index counts where its line carries it (the
// kinds without a number take the next free one). The bitmap handle name is left out: it
// is derived on reading.
// Geometry is compared in the pixels the file holds; code without the blanks at its ends.
#include <QMenuBar>
#include <QStringList>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "formfile/form_lines.h"
#include "project/project_state.h"

// The notes of an open besides those naming a picture or icon file that is not there: the
// files tests write name pictures they do not make.
inline QStringList notesBesidesMissingPictures(QStringList notes) {
  notes.removeIf([](const QString& n) { return n.contains(QLatin1String(" is missing or cannot be read; ")); });
  return notes;
}

namespace design {

inline QString join(const QStringList& parts) { return parts.join(QLatin1Char('|')); }
inline QString n(qint64 v) { return QString::number(v); }

// A check box's state and a label's word wrap are their proxies', which their lines' fields
// show; the records follow the proxies on reading.
inline QString describe(const ControlRec& r) {
  return join({r.Filter, r.InitialDir, n(r.Interval), n(r.Sorted), n(r.MultiSelect), n(r.HideScrollBars), n(r.ScrollBars), n(r.Visible), n(r.Enabled), n(r.Cursor), n(r.Columns), n(r.TabOrder),
               r.BmpFile, n(r.ReadOnly), r.FileName, r.IcoHandle, r.Items, n(r.Transparent),
               n(r.FontColor)});
}

inline QString recordOf(const FormRec& rec, const DesignControl& c) {
  const int i = c.index();
  switch (kindInfo(c.kind()).recordList) {
    case RecordList::ControlRecs: {
      const QList<ControlRec>* list = controlRecs(const_cast<FormRec&>(rec), c.kind());
      return list && i < list->size() ? describe((*list)[i]) : QStringLiteral("no record");
    }
    case RecordList::PopupMenus: {
      if (i >= rec.PopupMenus.size()) return QStringLiteral("no record");
      const PopupMenuProps& p = rec.PopupMenus[i];
      return join({n(p.Alignment), n(p.AutoPopup), p.Parent});
    }
    case RecordList::WinSocks: {
      if (i >= rec.WinSocks.size()) return QStringLiteral("no record");
      const WinSockRec& w = rec.WinSocks[i];
      return join({w.Family, w.Protocol, w.Type, w.WMessage});
    }
    case RecordList::HtmlViewers: return i < rec.HtmlViewers.size() ? rec.HtmlViewers[i].Navigate : QStringLiteral("no record");
    case RecordList::TransparentFrame: {
      const TransparentFrameRec& t = rec.TransparentFrame;
      return join({n(t.Align), n(t.Color), n(t.Cursor), n(t.Height), n(t.Left), n(t.Top), n(t.Transparency), n(t.TranspColor),
                   n(t.Width)});
    }
    case RecordList::None: break;
  }
  return {};
}

inline QString popupItems(const PopupMenuData& p) {
  QStringList out;
  for (qsizetype j = 1; j < p.Items.size(); ++j) {
    const PopupItemRec& item = p.Items[j];
    QStringList subs;
    for (qsizetype k = 1; k <= item.SubItemCount && k < item.SubItems.size(); ++k)
      subs << item.SubItems[k].Caption + QLatin1Char('=') + item.SubItems[k].Name;
    out << item.Caption + QLatin1Char('=') + item.Name + QLatin1Char('[') + subs.join(QLatin1Char(',')) + QLatin1Char(']');
  }
  return out.join(QLatin1Char(';'));
}

inline QStringList fieldsOf(const formfile::LineSpec& layout, const formfile::LineTarget& t) {
  QStringList out;
  for (const formfile::FieldValue& v : formfile::readFields(layout, t, formfile::Mode::FormFile).value_or(QList<formfile::FieldValue>{}))
    out << v.field->tag + QLatin1Char('=') + formfile::escapeValue(v.field->escape, v.value);
  return out;
}

// The design of form N, one entry a thing; compare two with EXPECT_EQ to see what differs.
inline QStringList describeForm(int form) {
  using namespace formfile;
  const ProjectState& s = project();
  const FormRec& rec = s.FormRecs[form];
  DesignWindow* window = s.FormUsers[form];
  QStringList out;
  out << QStringLiteral("form ") +
             join({rec.Name, n(rec.Left), n(rec.Top), n(rec.Width), n(rec.Height), n(rec.Visible), rec.Hint, n(rec.Cursor),
                   n(rec.BorderStyle), n(rec.Center), n(rec.WindowState), rec.IconApp, rec.IcoHandle, rec.PublicDeclarations});
  LineTarget formTarget;
  formTarget.form = form;
  formTarget.formRec = const_cast<FormRec*>(&rec);
  formTarget.window = window;
  out << QStringLiteral("form fields ") + join(fieldsOf(formLine(), formTarget));

  for (DesignControl* c : window->controls()) {
    if (c->isHidden()) continue;  // not in the file
    LineTarget t = formTarget;
    t.control = c;
    t.kind = c->kind();
    t.index = c->index();
    t.eventObject = c->eventKey();
    const bool numbered = controlLine(c->kind()).numberGap.has_value();
    out << QLatin1String(kindInfo(c->kind()).designArray) + (numbered ? n(c->index()) : QString()) + QLatin1Char(' ') +
               join({c->tag(),
                     recordOf(rec, *c)}) +
               QStringLiteral(" fields ") + join(fieldsOf(controlLine(c->kind()), t));
    if (c->kind() == ControlKind::PopUpMenu && form < s.PopupMenuStores.size() && c->index() < s.PopupMenuStores[form].size())
      out << QStringLiteral("  items ") + popupItems(s.PopupMenuStores[form][c->index()]);
  }

  // The code of the menu items and of the popup items: their lines carry it by name.
  const auto codeOf = [&](const QString& name) {
    return name + QLatin1Char('=') + s.EventCode.value(QStringLiteral("Form") + n(form) + QLatin1Char('.') + name + QStringLiteral(".OnClick")).trimmed();
  };
  // A form whose menu bar is hidden has no menus in its file.
  const bool menusShown = form < s.MenuStores.size() && !window->menuBarWidget()->isHidden();
  QStringList code;
  if (menusShown)
    for (const MenuItemRec& item : s.MenuStores[form].MenuItems)
      if (item.Parent > 0) code << codeOf(item.Name);
  for (DesignControl* c : window->controls()) {
    if (c->isHidden() || c->kind() != ControlKind::PopUpMenu || form >= s.PopupMenuStores.size() ||
        c->index() >= s.PopupMenuStores[form].size())
      continue;
    const PopupMenuData& p = s.PopupMenuStores[form][c->index()];
    for (qsizetype j = 1; j < p.Items.size(); ++j) {
      code << codeOf(p.Items[j].Name);
      for (qsizetype k = 1; k <= p.Items[j].SubItemCount && k < p.Items[j].SubItems.size(); ++k)
        code << codeOf(p.Items[j].SubItems[k].Name);
    }
  }
  out << QStringLiteral("code ") + code.join(QLatin1Char('|'));

  if (menusShown) {
    const MenuStore& m = s.MenuStores[form];
    QStringList menus;
    for (qsizetype k = 1; k < m.MenuTops.size(); ++k) menus << m.MenuTops[k].Caption + QLatin1Char('=') + m.MenuTops[k].Name;
    for (const MenuItemRec& item : m.MenuItems)
      if (item.Parent > 0) menus << n(item.Parent) + QLatin1Char(':') + item.Caption + QLatin1Char('=') + item.Name;
    out << QStringLiteral("menus ") + menus.join(QLatin1Char('|'));
  }
  return out;
}

}  // namespace design
