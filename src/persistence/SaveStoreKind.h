#pragma once

// Which store keeps the saved game: the file Save.json or the key-value store.
enum class SaveStoreKind { File, KeyValue };
