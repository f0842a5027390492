#pragma once

namespace wexla {

class PluginStore;
class Trash;

/// What moves, saves and writes that a crash cut short have left behind.
namespace CrashLeftovers {

/// Removes it, keeping whatever might still be needed, and leaves every item whole in one place. Only
/// for a time when no other instance runs, which an `InstanceLock` tells. Never throws.
void remove(const PluginStore& store, Trash& trash);

} // namespace CrashLeftovers
} // namespace wexla
