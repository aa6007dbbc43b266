#pragma once
// The Android downloader's messages about the expansion file, as the native
// side sends them on the message bus. A missing or non-number field reads 0.
#include <string_view>

namespace platform::notices {

// {total, progress, remainingTime, speed}
inline constexpr std::string_view kObbProgress = "obbDownloadProgress";
// {stateCode, state}
inline constexpr std::string_view kObbStateChanged = "obbDownloadStateChanged";
inline constexpr std::string_view kObbComplete = "obbDownloadComplete";

}  // namespace platform::notices
