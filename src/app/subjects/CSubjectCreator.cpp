/*
 * Fills the registry with empty subjects under keys 1 to 256.
 */
#include "app/subjects/CSubjectCreator.h"

#include <memory>

#include "app/subjects/CSOA.h"
#include "app/subjects/CSubject.h"
#include "foundation/CTime.h"
#include "platform/scene/SceneObject.h"

void CSubjectCreator::Awake() {
    CTime::GetInstance().Zeroize();
    // Must precede the loop: AddSubject() keeps an existing subject, so old observers would stay.
    CSOA::Reset();
    for (int key = 1; key <= SubjectCount; ++key)
        CSOA::AddSubject(key, std::make_unique<CSubject>());
    GetSceneObject().SetDontDestroyOnLoad(true);
}
