#pragma once
// The program's three windows, created in the start-up order: the main
// window first (so it is the application's main window), then the loan
// report form, then the hidden About window. Closing the main window ends
// the application.

#include "app/about_window.h"
#include "app/loan_report_form.h"
#include "app/main_window.h"

namespace app {

struct Program {
  Program() { Kredit_Rechner.SetForms(&BXListForm, &About); }

  // Members are built in this order.
  TKredit_Rechner Kredit_Rechner;
  TBXListForm BXListForm;
  TAbout About;
};

}  // namespace app
