// Jigs: a drag whose preview is an entity the derived class keeps up to date. drag() shows
// the prompt and samples input through the derived sampler(), which calls one of the
// acquire functions; after each new sample update() adjusts the entity, which is then drawn as
// the preview.
//
// In a script a value line (a point, or a number for distances and angles) is one mouse move
// to that place followed by a click: sampler() runs for the move (acquire gives kNormal with
// the value, update() runs when the sampler answers kNormal), then once more for the click
// (the same value; a sampler that compares gives kNoChange), and drag() returns kNormal. An
// empty line gives kNone when kNullResponseAccepted is set (else a message and the prompt
// again), "^C" or the end of the input kCancel, a keyword kKW1..kKW9 (its position in the
// keyword list), other text kOther with kAcceptOtherInputString.
#pragma once
#include <string>
#include "base/Adesk.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "rx/AcRxObject.h"
#include "win/CString.h"

class AcDbEntity;
class AcDbDimData;
class AcEdDragStyle;

class AcEdJig : public AcRxObject {
public:
    enum UserInputControls {
        kGovernedByOrthoMode = 0x000001,
        kNullResponseAccepted = 0x000002,
        kDontEchoCancelForCtrlC = 0x000004,
        kDontUpdateLastPoint = 0x000008,
        kNoDwgLimitsChecking = 0x000010,
        kNoZeroResponseAccepted = 0x000020,
        kNoNegativeResponseAccepted = 0x000040,
        kAccept3dCoordinates = 0x000080,
        kAcceptMouseUpAsPoint = 0x000100,
        kAnyBlankTerminatesInput = 0x000200,
        kInitialBlankTerminatesInput = 0x000400,
        kAcceptOtherInputString = 0x000800,
        kGovernedByUCSDetect = 0x001000,
        kNoZDirectionOrtho = 0x002000,
        kImpliedFaceForUCSChange = 0x004000,
        kUseBasePointElevation = 0x008000,
        kDisableDirectDistanceInput = 0x010000
    };

    enum DragStatus {
        kModeless = -17,
        kNoChange = -6,
        kCancel = -4,
        kOther = -3,
        kNone = -1,
        kNormal = 0,
        kKW1, kKW2, kKW3, kKW4, kKW5, kKW6, kKW7, kKW8, kKW9,
        kNull = kNone
    };

    enum CursorType {
        kNoSpecialCursor = -1,
        kCrosshair = 0,
        kRectCursor,
        kRubberBand,
        kNotRotated,
        kTargetBox,
        kRotatedCrosshair,
        kCrosshairNoRotate,
        kInvisible,
        kEntitySelect,
        kParallelogram,
        kEntitySelectNoPersp,
        kPkfirstOrGrips,
        kCrosshairDashed
    };

    AcEdJig();
    ~AcEdJig() override;

    DragStatus drag();
    virtual DragStatus sampler();
    virtual Adesk::Boolean update();
    virtual AcDbEntity* entity() const;
    // Adds entity() to model space of the working database and closes it; its id.
    AcDbObjectId append();

    const ACHAR* dispPrompt() const { return m_prompt.c_str(); }
    // printf-style with the platform's wide-format rules (a CString argument passes as its text).
    template <class... Args>
    void setDispPrompt(const ACHAR* prompt, const Args&... args) {
        setDispPromptArgs(prompt, zk::win::vaArg(args)...);
    }
    const ACHAR* keywordList() const { return m_keywords.c_str(); }
    void setKeywordList(const ACHAR* kwl) { m_keywords = kwl ? kwl : L""; }
    CursorType specialCursorType() const { return m_cursor; }
    void setSpecialCursorType(CursorType type) { m_cursor = type; }
    UserInputControls userInputControls() const { return m_controls; }
    void setUserInputControls(UserInputControls controls) { m_controls = controls; }

    // Points come back in the WCS, as on the platform.
    DragStatus acquirePoint(AcGePoint3d& point);
    DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint);
    DragStatus acquireDist(double& distance);
    DragStatus acquireDist(double& distance, const AcGePoint3d& basePoint);
    DragStatus acquireAngle(double& angle);
    DragStatus acquireAngle(double& angle, const AcGePoint3d& basePoint);
    // str holds at least 2049 characters (the platform's buffer).
    DragStatus acquireString(ACHAR* str);
    DragStatus acquireString(std::wstring& str);

private:
    struct Sample;
    enum class Value { kPoint, kDist, kAngle, kString };
    void setDispPromptArgs(const ACHAR* prompt, ...);
    DragStatus acquire(Value kind, const AcGePoint3d* base, Sample& out);
    void showPreview();

    std::wstring m_prompt;
    std::wstring m_keywords;
    CursorType m_cursor = kCrosshair;
    UserInputControls m_controls = static_cast<UserInputControls>(0);

    // The state of drag(): the sample of the move, given again for the click.
    enum class Phase { kIdle, kMove, kClick };
    Phase m_phase = Phase::kIdle;
    Sample* m_sample = nullptr;
};

// Bit operators for the input controls, as the platform's headers give them.
inline AcEdJig::UserInputControls operator|(AcEdJig::UserInputControls a, AcEdJig::UserInputControls b) {
    return static_cast<AcEdJig::UserInputControls>(static_cast<int>(a) | static_cast<int>(b));
}
