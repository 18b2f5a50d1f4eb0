#pragma once
// TBXListForm: the loan report form. It is never shown as a window of its
// own; "&Drucken" fills it and previews the report. Until the report engine
// is in place it holds the two series of the report chart, which every
// calculation fills, and printing shows nothing.

#include <QObject>

#include "app/series_holder.h"

namespace app {

class TBXListForm : public QObject {
  Q_OBJECT

 public:
  explicit TBXListForm(QObject* parent = nullptr) : QObject(parent) { setObjectName("BXListForm"); }

  // The report chart's series 0 "Tilgung" and 1 "Zinsen".
  SeriesHolder Series1;
  SeriesHolder Series2;
};

}  // namespace app
