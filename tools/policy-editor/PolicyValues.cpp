/*
 * Passes policy reads and writes straight on to the collector that the factory supplies. Nothing
 * is cached, checked or converted here, so a read gives what the collector answers at that moment,
 * and an exception it raises reaches the caller.
 */
#include "tools/policy-editor/PolicyValues.h"

#include "persistence/collector/Collector.h"

namespace kv::policy {

namespace {
// Asks the factory at each call instead of keeping a reference. The pointer is dereferenced at
// once, so a collector must be available before any policy is read or written.
ICollector &collector() { return *TCollectorFactory::GetCollector(); }
} // namespace

bool TCollectorPolicyValues::GetAutomaticLogIn() { return collector().GetAutomaticLogIn(); }
int TCollectorPolicyValues::GetAutomaticLogInUserID() { return collector().GetAutomaticLogInUserID(); }
QString TCollectorPolicyValues::GetAutomaticLogInPassword() { return collector().GetAutomaticLogInPassword(); }
// The three log-in values are written one by one; if a later write fails, the earlier ones have
// already been made.
void TCollectorPolicyValues::SetAutomaticLogIn(bool Value) { collector().SetAutomaticLogIn(Value); }
void TCollectorPolicyValues::SetAutomaticLogInUserID(int Value) { collector().SetAutomaticLogInUserID(Value); }
void TCollectorPolicyValues::SetAutomaticLogInPassword(const QString &Value) { collector().SetAutomaticLogInPassword(Value); }
QString TCollectorPolicyValues::GetSystemSettingsFilePath() { return collector().GetSystemSettingsFilePath(); }
// The path goes on as given, with no test that the folder exists.
void TCollectorPolicyValues::SetSystemSettingsFilePath(const QString &Path) { collector().SetSystemSettingsFilePath(Path); }
// This is a full int, while TFrameOptionAmount takes a qint8 that ends at 127; a caller joining
// the two has to keep within that.
int TCollectorPolicyValues::GetBackupSetsUsed() { return collector().GetBackupSetsUsed(); }
void TCollectorPolicyValues::SetBackupSetsUsed(int Value) { collector().SetBackupSetsUsed(Value); }
QString TCollectorPolicyValues::GetUserDirectory() { return collector().GetUserDirectory(); }
void TCollectorPolicyValues::SetUserDirectory(const QString &Path) { collector().SetUserDirectory(Path); }
bool TCollectorPolicyValues::GetWindowCleaningFirstPriority() { return collector().GetWindowCleaningFirstPriority(); }
void TCollectorPolicyValues::SetWindowCleaningFirstPriority(bool Value) { collector().SetWindowCleaningFirstPriority(Value); }
// The negative sense is kept: true means no recalculation, and a caller showing it the other way
// round must invert it.
bool TCollectorPolicyValues::GetNoAutomaticRecalculation() { return collector().GetNoAutomaticRecalculation(); }
void TCollectorPolicyValues::SetNoAutomaticRecalculation(bool Value) { collector().SetNoAutomaticRecalculation(Value); }
bool TCollectorPolicyValues::GetNoBlendInAndOut() { return collector().GetNoBlendInAndOut(); }
void TCollectorPolicyValues::SetNoBlendInAndOut(bool Value) { collector().SetNoBlendInAndOut(Value); }

} // namespace kv::policy
