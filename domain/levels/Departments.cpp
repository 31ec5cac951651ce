#include "domain/levels/Departments.h"

namespace kv {

KV_IMPLEMENT_CLASS(TDepartmentRelation, TObjectRelation, KV_FACTORY(TDepartmentRelation))

} // namespace kv
