#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The shop's rows of the packaged database, and small databases made for a test.

std::filesystem::path packagedDatabase();

// ServiceDetailImg of every Japanese M_ServiceNm row of the packaged
// database; empty when it cannot be read.
std::vector<std::string> shippedDetailPictures();

// ServiceValue of every priced level of the cabinet looks line (type 10)
// of the packaged database: the looks the game can be told to show.
std::vector<int> shippedLookDesigns();

// Runs the statements on the database file, creating it when missing;
// on failure returns false with the reason.
bool runSql(const std::filesystem::path& file, const std::string& sql, std::string& error);
