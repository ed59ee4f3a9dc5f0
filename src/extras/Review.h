#pragma once
// The rating prompt's timer: seconds of play counted toward asking for a rating. This
// part keeps the timer and saves it; the prompt itself belongs to the room extras.
#include "platform/core/object.h"

class Review : public engine::Behaviour {
    KV_CLASS(Review)
public:
    // Seconds counted so far.
    float timersecond = 0;

    void OnStart() override;
    void OnAppPause(bool) override { SaveWaitForReviewTime(); }
    void OnAppQuit() override { SaveWaitForReviewTime(); }

    // Writes the timer to "WaitForReview".
    void SaveWaitForReviewTime();

    static void Register();
};
