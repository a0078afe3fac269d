/*
 * Carries the list of programmes, and a roadmap asked for by programme id and, if wanted, a date.
 * Both response lists are optional, so a missing list stays distinct from an empty one.
 */
#pragma once

#include "Common/Model/Pillar.h"
#include "Platform/Data/FieldTable.h"

#include <QDateTime>

#include <vector>

/// The programmes, and the roadmap of a programme's year.
namespace Velmora::QEV::Model {

struct ZenProgram {
    static FieldTable Fields();
    // Compares both members, so programmes with the same pattern but different display names are
    // unequal.
    bool operator==(const ZenProgram&) const = default;

    QString DisplayName;
    /// The programme's key in requests.
    QString NamePattern;
};

struct GetProgramsResponse {
    static FieldTable Fields();

    std::optional<std::vector<ZenProgram>> programs;
};

struct FocusPillar {
    static FieldTable Fields();

    // Mental is only the starting value; a pillar built in code needs its Type set.
    Common::Model::Pillar Type = Common::Model::Pillar::Mental;
    QString DisplayName;
};

/// One month of the roadmap.
struct RoadMapEntry {
    static FieldTable Fields();

    QString Id;
    QString Title;
    QString Description;
    std::optional<FocusPillar> Pillar;
    QString TemporalDescription;
    QDateTime FocusDate;
};

struct RoadMapRequest {
    static FieldTable Fields();

    QString programId;
    std::optional<QDateTime> queryDate;
};

struct RoadMapEntriesResponse {
    static FieldTable Fields();

    std::optional<std::vector<RoadMapEntry>> roadMapEntries;
};

} // namespace Velmora::QEV::Model
