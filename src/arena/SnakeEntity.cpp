/*
 * Gives each built entity the next id and a timestamp.
 */
#include "arena/SnakeEntity.h"

#include "arena/ArenaHost.h"

void SnakeEntity::OnBuild(EntityType /*type*/) {
  entityId = NextId;
  buildTime = ArenaHost::Ins().CurrentTimeMillis();
  ++NextId;
}
