#pragma once
#include <QString>
#include <functional>

class ProceduresBar;

// Which objects of a form have a button on the form's procedures bar. An object gets its
// button when one of its procedures first gets code (in the code window, or read from a
// form file) and loses it when none of its procedures has code any more. One button per
// object: a found button only takes the latest display name as its tool tip.

// The procedures bar of form N, created (hidden, unplaced) when it has none. The main
// window installs the factory that creates and places a bar; without one a bare bar is made.
ProceduresBar* FrmBarra(int formNumber);
void setProceduresBarFactory(std::function<ProceduresBar*(int formNumber)> factory);

// The code window's Ok stored code for an object of form N: `tag` is the object's key
// (the form's "Form" & N, a control's event key such as Button3 or Images2), `caption`
// its display name; for a menu-bar item `menuItemName` is the item's name.
void PopBoockMarck(int formNumber, const QString& tag, const QString& caption, const QString& menuItemName = {});
// A menu-bar item with code, read from a form file.
void PopBoockMarck1(const QString& itemName, int formNumber);
// An object with code read from a form file: `tag` "Form" & N, kind & index, "PopupMnu" & n.
void AgregarABarra(const QString& item, const QString& toolTip, const QString& tag, int formNumber);
// Whether any of the events of the object's kind has code. A menu item ("Item") needs its name.
bool objectHasCode(int formNumber, const QString& tag, const QString& itemName = {});
// The code window's Ok stored an empty text: the button goes when none of the events of the
// object's kind has code. A menu item's button ("Item") needs the item's name.
void DelBoockMarck(int formNumber, const QString& tag, const QString& itemName = {});
// The object is gone (a deleted control): its button goes whatever code is left. A menu
// item's button ("Item") is found by the item's name.
void removeProceduresButton(int formNumber, const QString& tag, const QString& itemName = {});
