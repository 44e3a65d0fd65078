#pragma once

// The limits of a tip file, as the check enforces them and the hints name
// them.
namespace lvxLimits {

// Files above this size are refused unread.
inline constexpr long maxFileSize = 4L * 1024 * 1024;
inline constexpr unsigned maxTickets = 1000;

}  // namespace lvxLimits
