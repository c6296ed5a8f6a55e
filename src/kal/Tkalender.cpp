#include "kal/Tkalender.h"

#include "kal/DateRule.h"
#include "kal/KalenderDescription.h"
#include "main/Program.h"
#include "platform/Platform.h"

namespace {

// The number is written on the wood of the door's middle plank, in a
// colour read from a point beside it so that the text cell blends in.
constexpr int kWoodX = 38;
constexpr int kWoodY = 44;
constexpr int kNumberX = 40;
constexpr int kNumberY = 70;
constexpr int kNumberPoints = 19;

// The door's top-left corner lies this far left of and above the centre of
// today's picture, whatever the door's own size.
constexpr int kDoorOffset = 32;

}  // namespace

Tkalender::Tkalender(Program& program)
    : Screen(program.platform, KalenderDescription::window()), program_(program)
{
    platform::addDescribedElements(*this, KalenderDescription::elements());
    door().onClick = [this] { tuerimageClick(); };
    setSteps({.create = [this] { FormCreate(); },
              .show = [this] { FormShow(); },
              .close = {},
              .keyDown = [this](int keyCode) { FormKeyDown(keyCode); }});
}

platform::PictureElement& Tkalender::door() const
{
    return need<platform::PictureElement>("tuerimage");
}

platform::PictureElement* Tkalender::dayPicture(const std::string& day) const
{
    return findAs<platform::PictureElement>("Gifimage" + day);
}

void Tkalender::FormCreate()
{
    setBounds(0, 0, 800, 600);
}

void Tkalender::FormShow()
{
    TodayText = std::to_string(program_.platform.clock().localNow().day);
    DrawDoorNumber();
    door().setEnabled(true);
    platform::PictureElement* todaysPicture = dayPicture(TodayText);
    if (!todaysPicture) {
        // Only midnight from the 31st to the 1st, between the date rule and
        // this showing, brings a day without a picture: the calendar is
        // then complete, and a door on no picture would open onto nothing.
        showWholeCalendar();
        return;
    }
    placeDoorOn(*todaysPicture);
    showDaysBefore(std::stoi(TodayText));
}

void Tkalender::DrawDoorNumber()
{
    platform::PictureElement& picture = door();
    const platform::Font font{"Arial", -25, false, false, platform::kBlack};
    picture.drawText(TodayText, font, kNumberPoints, picture.pixel(kWoodX, kWoodY), kNumberX,
                     kNumberY);
}

void Tkalender::placeDoorOn(const platform::PictureElement& todaysPicture)
{
    door().moveTo(todaysPicture.left() + todaysPicture.width() / 2 - kDoorOffset,
                  todaysPicture.top() + todaysPicture.height() / 2 - kDoorOffset);
}

void Tkalender::showDaysBefore(int today)
{
    for (int day = CalendarFirstDay.day; day <= CalendarLastDay.day; ++day) {
        if (day < today)
            dayPicture(std::to_string(day))->show();
    }
}

void Tkalender::showWholeCalendar()
{
    door().hide();
    for (int day = CalendarFirstDay.day; day <= CalendarLastDay.day; ++day)
        dayPicture(std::to_string(day))->show();
}

void Tkalender::tuerimageClick()
{
    program_.platform.playSound("Creak.wav", platform::SoundMode::Interrupting);
    door().hide();
    if (platform::PictureElement* todaysPicture = dayPicture(TodayText))
        todaysPicture->show();
}

void Tkalender::FormKeyDown(int keyCode)
{
    if (keyCode == platform::key::Escape)
        close();
}
