// The content of the message screen and its four bodies, of which one shows at a time: a notice, the magic wand's
// explanation, a question with two buttons, and one with three.
#pragma once

#include "ui/framework/AUIWindowContent.h"
#include "ui/popups/MessageData.h"

namespace Zelmorant::Trevanel::UI {

class AMessageContent : public Component {
public:
    virtual void Show(const MessageData& data);
    SceneObject& Root() const { return Object(); }

    void YesClick() { Respond(UIMessageResponse::Yes); }

protected:
    void OnWake() override;
    void Respond(UIMessageResponse response) const;

private:
    UICustomRichLabel m_MessageText;
    UICustomRichLabel m_YesText;
    UIMessageCallback m_OnResponseGiven;
};

class UIInfoMessageContent final : public AMessageContent {};

class UIOptionsMessageContent : public AMessageContent {
public:
    void Show(const MessageData& data) override;
    void NoClick() { Respond(UIMessageResponse::No); }

protected:
    void OnWake() override;

private:
    UICustomRichLabel m_NoText;
};

class UIMultiOptionsMessageContent final : public UIOptionsMessageContent {
public:
    void Show(const MessageData& data) override;
    void CancelClick() { Respond(UIMessageResponse::Cancel); }

private:
    void OnWake() override;

    UICustomRichLabel m_CancelText;
};

class UIMessageContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;

private:
    void OnWake() override;
    AMessageContent& BodyFor(const MessageData& message) const;

    Ref<AMessageContent> m_InfoContent;
    Ref<AMessageContent> m_MagicWandContent;
    Ref<AMessageContent> m_OptionsContent;
    Ref<AMessageContent> m_MultiContent;
};

} // namespace Zelmorant::Trevanel::UI
