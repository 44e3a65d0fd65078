#pragma once

// The texts around a result that every face shows alike.

// Shown when a file passes the check.
inline constexpr char successMessage[] = "Datei korrekt. Tipps nun spielbar.";
// Shown while a check runs.
inline constexpr char progressText[] = "prüfe...";
