#pragma once
// The usage columns of the basis-set list frames: how many of the customer's rooms use an object
// (a basis model, a service profile) and their net area, all, active and inactive, and the
// object's slice of the summary chart.

#include "domain/levels/Customers.h"

class QTreeWidgetItem;

namespace kv {

class TFrameStdList;

// Rooms and area (in the shown area unit) in six columns from FirstColumn on: all, active,
// inactive. Without a customer the counts are 0.
void ShowUsageColumns(QTreeWidgetItem &Item, int FirstColumn, TCustomer *Customer, TBaseObject &Obj);
// The chart slice of the object's rooms (none without a customer or without rooms).
void AddUsageSlice(TFrameStdList &Frame, TCustomer *Customer, TBaseObject &Obj);
// The same from figures counted beforehand (a list fill counts every model in one walk).
void ShowUsageColumns(QTreeWidgetItem &Item, int FirstColumn, const TCustomer::TModelUsage &Usage);
void AddUsageSlice(TFrameStdList &Frame, TBaseObject &Obj, const TCustomer::TModelUsage &Usage);

} // namespace kv
