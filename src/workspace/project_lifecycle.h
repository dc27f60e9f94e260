#pragma once
#include <QString>

class DesignWindow;

// Stores the changed texts of the open code windows, then asks "Did you want save this
// project?" (Yes, No, Cancel) when the project has unsaved changes, and saves on Yes.
// True when the calling command may go on: nothing to keep, No, or a save that happened.
// Cancel, a cancelled save dialog and a failed save: false.
bool askToSaveProject();

// File > New Project: after the question, throws the project away and starts an untitled
// one with a single empty form. False when the user kept the old project.
bool mnuNew_Click();
void NuevoProyecto();
// Throws the open project away: its forms with their windows, bars and list entries, the
// records, the event code, the menu stores and the code and declarations windows. The
// container stays, hidden and empty; the toolbar and toolbox are left disabled.
void closeProject();
// Closes the menu, popup and items editors: they edit the project's forms and go with them.
void closeOpenEditors();
// The forms list's entry of form N.
void appendFormListEntry(int formNumber, const QString& text);

// Give a new form its slot (number FormCount + 1), list entry and embedded design window.
// AddFirstForm is for a project without forms (container load, a failed open).
void AddNewForm();
void AddFirstForm();
// The add-form commands: the first form when the project has none (the container, made
// again where needed, embeds it), otherwise the next one.
void addFormCommand();

// Takes a design window out of the program (its frame goes with it).
void unloadDesignWindow(DesignWindow* window);
// Unloads the design window and the procedures bar of every form slot.
void unloadAllForms();
