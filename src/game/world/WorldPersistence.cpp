#include "game/world/WorldPersistence.h"

namespace dw {

void SaveWorldInto(SaveGameData& record) {
    (void)record;
}

void RestoreWorldRecords(const SaveGameData& record) {
    (void)record;
}

void RestoreWorldOnEntry(const SaveGameData& record) {
    (void)record;
}

}  // namespace dw
