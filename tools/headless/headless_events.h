// The input script of the headless driver: one "FRAME KIND ARGS" per line, "#" comments.
#pragma once

#include <filesystem>
#include <string>

// Reads the script and queues its events and message-box answers on the headless back-end.
// On a bad line writes "FILE:LINE: reason" to `error` and returns false.
bool Headless_Events_Load(const std::filesystem::path& file, std::string& error);
