// The row editors behind the "..." and drop-down buttons, the reset button, and the
// application-icon group of the properties panel.
#include "designer/picture_file.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "designer/design_array.h"
#include "designer/design_control.h"
#include "designer/design_window.h"
#include "designer/source_names.h"
#include "platform/dialogs.h"
#include "platform/message_text.h"
#include "properties/grid_hooks.h"
#include "properties/grid_numbers.h"
#include "properties/items_editor.h"
#include "properties/property_entries.h"
#include "properties/property_grid_panel.h"
#include "designer/proxy_properties.h"
#include "properties/value_apply.h"
#include "project/project_state.h"
#include "project/settings.h"

namespace {
const QString kPathSection = QStringLiteral("Path");

struct FileEditor {
  int code;
  const char* key;
  const char* filter;
};

QPixmap iconPixmap(const std::optional<QPixmap>& pic) {
  return pic ? pic->scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation) : QPixmap();
}
}  // namespace

void PropertyGridPanel::EditorArchivo() {
  if (listBox_->isVisible()) {
    listBox_->hide();
    return;
  }
  if (filaActual_ < 1 || filaActual_ - 1 >= propEntries_.size() || !shown_.exists()) return;
  const int code = TipoPropiedad(propEntries_[filaActual_ - 1]);
  switch (code) {
    case marker::TrueFalse:
    case marker::Choice: choiceListEditor(); break;
    case marker::Bitmap:
    case marker::Icon:
    case marker::AnyFile:
    case marker::HtmlFile: fileEditor(code); break;
    case marker::Font: fontEditor(); break;
    case marker::Color: colorEditor(true); break;
    case marker::ColorNoStart: colorEditor(false); break;
    case marker::Folder: folderEditor(); break;
    case marker::Items: itemsEditorFor(); break;
    default: break;
  }
}

void PropertyGridPanel::refuseFile(const QString& file, const QString& holder, const QString& takes) {
  Dialogs::instance().message(QStringLiteral("The file '") + shownValue(file) + QStringLiteral("' cannot be used: ") + holder +
                                  QStringLiteral(" takes ") + takes + QStringLiteral(". Rename the file or choose another."),
                              Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
}

void PropertyGridPanel::choiceListEditor() {
  const QString current = rowText(filaActual_);
  listBox_->setCurrentRow(-1);
  listBox_->clearSelection();
  for (int i = 0; i < listBox_->count(); ++i) {
    if (listBox_->item(i)->text() == current) {
      listBox_->setCurrentRow(i);
      break;
    }
  }
  placeEditors();
  listBox_->show();
  listBox_->raise();
  // The list opens at its first choices, scrolled only as far as the current one needs.
  listBox_->scrollToTop();
  if (QListWidgetItem* item = listBox_->currentItem()) listBox_->scrollToItem(item);
  listBox_->setFocus();
}

void PropertyGridPanel::fileEditor(int code) {
  static const FileEditor editors[] = {
      {marker::Icon, "Icon", "Icon Files|*.ico"},
      {marker::AnyFile, "All", "All Files|*.*"},
      {marker::HtmlFile, "Html", "Html Files|*.htm;*.html"},
  };
  QString key = QStringLiteral("Bmp");
  QString filter = tipoActual_.toLower() == QLatin1String("image") ? QStringLiteral("Bmps and Icons Files|*.bmp;*.ico")
                                                                   : QStringLiteral("Bmps Files|*.bmp");
  for (const FileEditor& e : editors)
    if (e.code == code) key = QLatin1String(e.key), filter = QLatin1String(e.filter);
  const auto file = Dialogs::instance().openFile(QString(), LeerIni(kPathSection, key), filter);
  if (!file || file->isEmpty()) return;
  // A picture's path is quoted in the program source, which could not hold this one.
  if ((code == marker::Bitmap || code == marker::Icon) && !quotablePath(*file)) {
    refuseFile(*file, QStringLiteral("the program source"), QLatin1String(kQuotablePath));
    return;
  }
  // A picture and a form's or an image's icon are stored relative to the project; the
  // application icon, like the icon group's own button, keeps the full path until a save
  // stores it relative too.
  const bool appIcon = rowName(filaActual_).compare(QLatin1String("Icon(App)"), Qt::CaseInsensitive) == 0;
  const QString stored = code == marker::Bitmap || (code == marker::Icon && !appIcon) ? RutaRelativa(*file) : *file;
  if (const QString takes = unsavedRowRefusal(shown_, rowName(filaActual_), stored); !takes.isEmpty()) {
    refuseFile(*file, QStringLiteral("the form file"), takes);
    return;
  }
  EscribirIni(kPathSection, key, *file);
  if (code == marker::Bitmap) bitmapSteps(*file);
  else valueBox(filaActual_)->setText(stored);
}

// The picture's file and handle go to the record; a file that an earlier control of the
// same kind already uses shares that control's handle.
void PropertyGridPanel::bitmapSteps(const QString& file) {
  const QString kind = tipoActual_.toLower();
  const bool image = kind == QLatin1String("image");
  if (image || kind == QLatin1String("button")) {
    const QString stored = RutaRelativa(file);
    const qint16 k = BuscarBmpHandle(shown_.form, stored, image ? QStringLiteral("image") : QStringLiteral("btn"));
    ControlRec* rec = shown_.controlRec(image ? ControlKind::Image : ControlKind::Button);
    const ControlRec before = rec ? *rec : ControlRec{};
    if (rec) rec->BmpFile = stored;
    writeRow(filaActual_, bmpHandleName(shown_.form, image, k != 0 ? k : shown_.index));
    if (rec) rec->Title = rowText(filaActual_);
    // The picture the control has, chosen again, is no change.
    if (rec && *rec != before) markModified();
  }
  if (shown_.control) {
    if (const auto pic = loadPicture(file)) shown_.control->setPicture(*pic);
  }
}

void PropertyGridPanel::fontEditor() {
  QFont initial = proxyFont(shown_.control).value_or(QFont());
  initial.setFamily(rowText(filaActual_));
  auto font = Dialogs::instance().font(initial);
  if (!font) return;
  // The family is kept on the control's line, which must give it back as it is.
  if (const QString takes = unsavedRowRefusal(shown_, rowName(filaActual_), font->family()); !takes.isEmpty()) {
    Dialogs::instance().message(QStringLiteral("The font '") + shownValue(font->family()) +
                                    QStringLiteral("' cannot be used: the form file takes ") + takes +
                                    QStringLiteral(". Choose another font."),
                                Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
    return;
  }
  // No form file and no source keeps underline or strikeout: the control shows only what
  // is saved.
  font->setUnderline(false);
  font->setStrikeOut(false);
  valueBox(filaActual_)->setText(font->family());
  // The dialog's Ok on the font the control has already is no change.
  const auto before = proxyFont(shown_.control);
  if (setProxyFont(shown_.control, *font) && proxyFont(shown_.control) != before) markModified();
}

void PropertyGridPanel::colorEditor(bool fromRowValue) {
  const QColor initial = fromRowValue ? qColorOf(gridnum::toInt32(rowText(filaActual_)).value_or(0)) : QColor(Qt::black);
  const auto color = Dialogs::instance().color(initial);
  if (!color) return;
  valueBox(filaActual_)->setText(QString::number(vbColorOf(*color)));
}

void PropertyGridPanel::folderEditor() {
  const auto folder = Dialogs::instance().folder(QString(), QString());
  if (!folder || folder->isEmpty()) return;
  valueBox(filaActual_)->setText(*folder);
}

void PropertyGridPanel::itemsEditorFor() {
  if (tipoActual_.toLower() == QLatin1String("popupmenu")) {
    if (gridHooks().showPopupMenuEditor) gridHooks().showPopupMenuEditor();
    return;
  }
  if (!shown_.isKind(ControlKind::ListBox) && !shown_.isKind(ControlKind::ComboBox)) return;
  if (!itemsEditor_) {
    itemsEditor_ = new ItemsEditor(window());
    itemsEditor_->setAttribute(Qt::WA_DeleteOnClose);
  }
  itemsEditor_->openFor(shown_);
  itemsEditor_->show();
  itemsEditor_->raise();
  // The keys go to the items, as in any window just opened.
  itemsEditor_->activateWindow();
  itemsEditor_->TextAdd()->setFocus();
}

void PropertyGridPanel::Boton3_Click() {
  QLineEdit* box = valueBox(filaActual_);
  if (!box || filaActual_ == 0 || !shown_.exists()) return;
  const QString name = rowName(filaActual_);
  if (name.compare(QLatin1String("Icon(App)"), Qt::CaseInsensitive) == 0 ||
      (name.compare(QLatin1String("IcoHandle"), Qt::CaseInsensitive) == 0 && shown_.isForm())) {
    box->setText(QStringLiteral("(Default)"));
    return;
  }
  box->setText(QStringLiteral("(None)"));
  if (shown_.control) shown_.control->setPicture(QPixmap());
}

// ---------------------------------------------------------------- application icon

void PropertyGridPanel::Command2_Click(int index) {
  FormRec* first = appIconRecord();
  const QString before = first ? first->IconApp : QString();
  if (index == 0) {
    const auto file = Dialogs::instance().openFile(QString(), QString(), QStringLiteral("Icon Files|*.ico"));
    if (!file || file->isEmpty()) return;
    // The project's one application icon is kept on the form line.
    if (const QString takes = unsavedRowRefusal(ShownObject{}, QStringLiteral("Icon(App)"), *file); !takes.isEmpty()) {
      refuseFile(*file, QStringLiteral("the form file"), takes);
      return;
    }
    text1_->setText(*file);
    if (first) first->IconApp = *file;
    if (const auto pic = loadPicture(*file)) image1_->setPixmap(iconPixmap(pic));
  } else {
    text1_->setText(QStringLiteral("(Default)"));
    if (first) first->IconApp = QStringLiteral("(Default)");
    image1_->setPixmap(iconPixmap(loadPicture(defaultIconPath())));
  }
  if (first && first->IconApp != before) markModified();
  // Every form's Icon(App) row shows this one icon.
  if (shown_.isForm()) {
    const int row = rowOf(QStringLiteral("icon(app)"));
    if (row > 0) refreshRow(row);
  }
}

void PropertyGridPanel::showAppIcon() {
  const FormRec* first = appIconRecord();
  const QString stored = first ? first->IconApp : QString();
  if (stored.isEmpty() || stored == QLatin1String("(Default)")) {
    text1_->setText(QStringLiteral("(Default)"));
    image1_->setPixmap(iconPixmap(loadPicture(defaultIconPath())));
  } else {
    text1_->setText(stored);
    image1_->setPixmap(iconPixmap(loadPicture(stored)));
  }
}
