// A left click on the design surface with a kind chosen in the toolbox creates a control.
#include <limits>

#include "designer/control_defaults.h"
#include "designer/design_array.h"
#include "designer/design_control.h"
#include "designer/design_hooks.h"
#include "designer/design_window.h"
#include "designer/source_names.h"
#include "designer/user_names.h"
#include "platform/dialogs.h"
#include "project/grid_services.h"
#include "project/project_state.h"

namespace {
using K = ControlKind;
const QString kNone = QStringLiteral("(None)");
const QString kAllFiles = QStringLiteral("All Files|*.*");

const QStringList kControlEvents = {".OnTimer",    ".OnClick", ".OnDblClick",  ".OnKeyDown",
                                    ".OnKeyPress", ".OnKeyUp", ".OnMouseDown", ".OnMouseMove",
                                    ".OnMouseUp",  ".OnEnter", ".OnChange"};

// A fresh list element n, whatever a deleted control left there. The list only grows:
// records above n may belong to live controls (a form file read with numbers out of order).
template <typename T>
T& freshElement(QList<T>& list, int n) {
  growTo(list, n);
  list[n] = T{};
  return list[n];
}
}  // namespace

void writeRecord(FormRec& rec, int formNumber, K kind, int n, qint16& nextTabIndex) {
  // The counter is 16-bit: at its top it stays there rather than turning negative.
  const auto takeTab = [&nextTabIndex] {
    const qint16 tab = nextTabIndex;
    if (nextTabIndex < std::numeric_limits<qint16>::max()) ++nextTabIndex;
    return tab;
  };
  switch (kind) {
    case K::PopUpMenu: {
      popupStore(formNumber, n) = PopupMenuData{};
      PopupMenuProps& p = freshElement(rec.PopupMenus, n);
      p.Alignment = 0;
      p.AutoPopup = 1;
      p.Parent = rec.Name;
      return;
    }
    case K::WinSock: {
      WinSockRec& w = freshElement(rec.WinSocks, n);
      w.Family = QStringLiteral("AF_INET ");
      w.Protocol = QStringLiteral("IPPROTO_IP");
      w.Type = QStringLiteral("SOCK_STREAM");
      w.WMessage = QStringLiteral("0");
      return;
    }
    case K::HtmlViewer: freshElement(rec.HtmlViewers, n).Navigate = kNone; return;
    case K::TransparentFrame: {
      TransparentFrameRec& t = rec.TransparentFrame;
      t.Top = 0;
      t.Left = 0;
      t.Width = 105;
      t.Height = 105;
      t.Transparency = 60;
      t.Align = 5;
      t.Cursor = 0;
      t.TranspColor = 0;
      return;
    }
    case K::FileStream: return;
    default: break;
  }
  ControlRec& r = freshElement(*controlRecs(rec, kind), n);
  switch (kind) {
    case K::Time: return;
    case K::OpenDialog:
    case K::SaveDialog: r.Filter = kAllFiles; return;
    default: break;
  }
  // The nine standard kinds; the fresh element already holds every other default (0, "").
  r.Enabled = 1;
  r.Visible = 1;
  if (kind == K::Button || kind == K::Image) r.BmpFile = r.Title = kNone;
  if (kind == K::Image) r.IcoHandle = kNone;
  if (kind != K::Label && kind != K::Image) r.TabOrder = takeTab();
}

void addEventEntries(int formNumber, const QString& eventKey) {
  project().EventCode.addEmpty(eventCodeKey(formNumber, eventKey, QString()), kControlEvents);
}

void resetEventEntries(int formNumber, const QString& eventKey) {
  project().EventCode.removeWithPrefix(eventCodeKey(formNumber, eventKey, QStringLiteral(".")));
  addEventEntries(formNumber, eventKey);
}

DesignControl* DesignWindow::loadControl(ControlKind kind, int index, const QString& userName) {
  DesignControl* c = designArray(kind).load(index);
  if (!c) return nullptr;
  c->setTag(userName);
  c->setCaption(userName);
  c->setText(userName);
  c->addItem(userName);
  return c;
}

void DesignWindow::Form_MouseDown(int button, int /*shift*/, double x, double y) {
  OcultarEditores();
  if (button == 1 && m_bDesignMode) {
    const auto kind = kindFromObjeto(Objeto);
    if (kind && createControl(*kind, x, y)) return;
    // A kind that could not be placed (a second transparent frame, no index left) is
    // disarmed, so that the click and the next ones act as plain clicks.
    if (kind) {
      Objeto.clear();
      if (designHooks().toolChanged) designHooks().toolChanged();
    }
    deselect();
  } else if (button == 2) {
    // The menu speaks of the form, while the selected control and its handles stay for
    // its Bring to front and Stay back.
    NameObjet = QStringLiteral("Form");
    ShowContextMenu();
  }
}

void DesignWindow::deselect() { selectObject(nullptr); }

bool DesignWindow::createControl(ControlKind kind, double x, double y) {
  DesignArray& array = designArray(kind);
  const int n = array.ubound() + 1;
  // No index is left, or the form already has its one transparent frame: nothing changes.
  if (n > kMaxControlIndex) return false;
  if (kind == K::TransparentFrame && !array.elements().isEmpty()) return false;
  if (const QString full = fullFormReason(); !full.isEmpty()) {
    Dialogs::instance().message(full, Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
    return false;
  }

  ProjectState& s = project();
  const int formNumber = number();
  growTo(s.FormRecs, formNumber);
  FormRec& rec = s.FormRecs[formNumber];
  NewControlName = freeUserName(rec.Name, kind, n, [formNumber, kind](const QString& name) {
    return !newControlNameFree(formNumber, kind, name);
  });
  writeRecord(rec, formNumber, kind, n, NextTabIndex);
  if (kind == K::TransparentFrame) {
    const DesignHooks& h = designHooks();
    if (h.setTransparentFrameToolEnabled) h.setTransparentFrameToolEnabled(false);
    if (h.setCopyPasteEnabled) h.setCopyPasteEnabled(false);
  }

  DesignControl* c = loadControl(kind, n, NewControlName);
  if (!c) return false;
  c->moveTwips(x, y, c->widthTwips(), c->heightTwips());
  c->show();
  NameObjet = c->selectionKey();
  ControlSel = c;
  IndexObjet = static_cast<qint16>(n);
  resetEventEntries(formNumber, c->eventKey());
  Objeto.clear();
  if (designHooks().toolChanged) designHooks().toolChanged();
  markModified();

  // The new control is the one dragged, so the handles, the copy and the delete that
  // follow act on the selection, not on another control under the point.
  dragRect_.SetRectToCtrl(*c);
  if (dragRect_.PtInRect(x, y)) {
    BeginDrag(c);
  } else {
    handleTarget_ = nullptr;
    ShowHandles(false);
  }
  return true;
}
