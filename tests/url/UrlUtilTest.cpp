#include "url/UrlUtil.h"

#include "tests/support/LogCapture.h"
#include "text/Utf.h"
#include "url/Punycode.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace
{

using UrlUtil::GetPunycodeUrl;

TEST(Punycode, EncodesTheSamplesOfItsStandard)
{
    // RFC 3492, section 7.1: (A) Arabic, (B) Chinese, (D) Czech, (L) Japanese with digits, (S) ASCII that breaks rules.
    EXPECT_EQ(EncodePunycode(U"\u0644\u064A\u0647\u0645\u0627\u0628\u062A\u0643\u0644\u0645\u0648\u0634\u0639\u0631"
                             U"\u0628\u064A\u061F"),
              "egbpdaj6bu4bxfgehfvwxn");
    EXPECT_EQ(EncodePunycode(U"\u4ED6\u4EEC\u4E3A\u4EC0\u4E48\u4E0D\u8BF4\u4E2D\u6587"), "ihqwcrb4cv8a8dqg056pqjye");
    EXPECT_EQ(EncodePunycode(U"Pro\u010Dprost\u011Bnemluv\u00ED\u010Desky"), "Proprostnemluvesky-uyb24dma41a");
    EXPECT_EQ(EncodePunycode(U"3\u5E74B\u7D44\u91D1\u516B\u5148\u751F"), "3B-ww4c5e180e575a65lsy2b");
    EXPECT_EQ(EncodePunycode(U"-> $1.00 <-"), "-> $1.00 <--");
    EXPECT_EQ(EncodePunycode(U"\U0001F600"), "e28h");
}

TEST(PunycodeUrl, ConvertsTheHostLabelByLabel)
{
    EXPECT_EQ(GetPunycodeUrl(L"http://b\u00FCcher.de"), "http://xn--bcher-kva.de");
    EXPECT_EQ(GetPunycodeUrl(L"https://www.M\u00DCNCHEN.b\u00FCcher.Example/"),
              "https://www.xn--mnchen-3ya.xn--bcher-kva.Example/");
    EXPECT_EQ(GetPunycodeUrl(L"b\u00FCcher.de"), "xn--bcher-kva.de");
    EXPECT_EQ(GetPunycodeUrl(L"http://\u4E2D\u6587\u3002com"), "http://xn--fiq228c.com");
    EXPECT_EQ(GetPunycodeUrl(L"http://stra\u00DFe.de"), "http://xn--strae-oqa.de");
    EXPECT_EQ(GetPunycodeUrl(L"_b\u00FCcher-1.de"), "xn--_bcher-1-75a.de");
    EXPECT_EQ(GetPunycodeUrl(L"http://u\u0308.de"), "http://xn--tda.de");
    EXPECT_EQ(GetPunycodeUrl(L"http://\uFF45\uFF58.de"), "http://ex.de");
    EXPECT_EQ(GetPunycodeUrl(L"http://\u0430\u0062\u4E2D.de").rfind("http://xn--", 0), 0U);
    EXPECT_EQ(GetPunycodeUrl(L"http://\U0001D6A8\u03B2.gr"), GetPunycodeUrl(L"http://\u03B1\u03B2.gr"));
    EXPECT_EQ(GetPunycodeUrl(L"http://\U0001F600.ws"), "http://xn--e28h.ws");
}

/// As browsers look them up, and refuse them; more of them, beside ICU, are in posix/BrowserHostTest.cpp.
TEST(PunycodeUrl, FollowsTheRulesOfInternationalisedNames)
{
    const auto host = [](const std::wstring& text) { return GetPunycodeUrl(L"https://" + text + L"/").substr(8); };
    EXPECT_EQ(host(L"\u2764\uFE0F.ws"), "xn--qei.ws/"); // with its variation selector
    EXPECT_EQ(host(L"so\u00ADft\u200B.de"), "soft.de/");
    EXPECT_EQ(host(L"\u03C3\u03AF\u03C3\u03C5\u03C6\u03BF\u03C2.gr"), "xn--kxa6ajbbmh.gr/"); // with a final sigma
    EXPECT_EQ(host(L"\u0915\u094D\u200D\u0937"), "xn--11b2ezcw70k/");                        // a joiner behind a virama
    EXPECT_EQ(host(L"\u0646\u0627\u0645\u0647\u200C\u0627\u06CC.ir"),
              "xn--mgba3gch31f060k.ir/"); // one between letters that join
    EXPECT_EQ(host(L"\u05D0\u05D1.com"), "xn--4dbc.com/");
    EXPECT_EQ(host(L"!\u00FC~.de"), "xn--!~-xka.de/");

    for (const wchar_t* const refused : {
             L"\u0301a",            // begins with a combining mark
             L"a\uE000",            // private use
             L"a\u2028b",           // a separator
             L"a\u200Db",           // a joiner that joins nothing
             L"a\u05D0",            // from left to right and from right to left
             L"1a.\u05D0\u05D1",    // in a host with a label from right to left no other begins with a digit
             L"\u05D0\u0661\u0031", // digits of two kinds
             L"\u00AD",             // no host
             L"a b.\u00FC",         // what no host may hold
             L"\uFF58n--a",         // becomes the prefix
         })
    {
        LogCapture::Expect(2, "UrlUtil::GetPunycodeUrl: Punycode encoding failed");
        EXPECT_EQ(host(refused), Text::ToUtf8(std::wstring(refused) + L"/"));
    }
}

TEST(PunycodeUrl, LeavesAllButTheHostAlone)
{
    EXPECT_EQ(GetPunycodeUrl(L"ftp://\u00FCser:p\u00E4ss@b\u00FCcher.de:8080/\u00E4?\u00F6#\u00FC"),
              "ftp://\u00FCser:p\u00E4ss@xn--bcher-kva.de:8080/\u00E4?\u00F6#\u00FC");
    EXPECT_EQ(GetPunycodeUrl(L"http://b\u00FCcher.de?q=\u00E4"), "http://xn--bcher-kva.de?q=\u00E4");
    EXPECT_EQ(GetPunycodeUrl(L"http://b\u00FCcher.de\\@evil.com"), "http://xn--bcher-kva.de\\@evil.com");
    EXPECT_EQ(GetPunycodeUrl(L"b\u00FCcher.de/?to=http://\u00E4.de"), "xn--bcher-kva.de/?to=http://\u00E4.de");
    EXPECT_EQ(GetPunycodeUrl(L"http://b\u00FCcher..de."), "http://xn--bcher-kva..de.");
    EXPECT_EQ(GetPunycodeUrl(L"http://[\u00FC::1]/"), "http://[\u00FC::1]/");
    for (const wchar_t* const url : {L"", L"://", L"http://", L"http://EXAMPLE.com/a", L"http://xn--bcher-kva.de/",
                                     L"http://[2001:db8::1]:80/", L"http://192.0.2.1/", L"http://:80", L"http://@/"})
    {
        const std::wstring text = url;
        EXPECT_EQ(GetPunycodeUrl(text), std::string(text.begin(), text.end()));
    }
}

TEST(PunycodeUrl, StaysWholeWhenALabelHasNoAsciiForm)
{
    const auto failing = [](const std::wstring& url, const std::string& unchanged) {
        LogCapture::Expect(2, "UrlUtil::GetPunycodeUrl: Punycode encoding failed");
        EXPECT_EQ(GetPunycodeUrl(url), unchanged);
    };
    failing(L"http://a.xn--\u00FC.de", "http://a.xn--\u00FC.de");
    failing(L"http://\u2100.evil.com", "http://\u2100.evil.com"); // its compatibility form is a/c
    failing(L"http://b\u00FCcher bl\u00FCten.de", "http://b\u00FCcher bl\u00FCten.de");
    const std::wstring longest(55, L'a');
    EXPECT_EQ(GetPunycodeUrl(L"http://" + longest + L"\u00FC").size(), 7U + 63U);
    const std::string tooLong(56, 'a');
    failing(L"http://a" + longest + L"\u00FC", "http://" + tooLong + "\u00FC");
}

TEST(PunycodeUrl, TellsOfTextThatIsNotUnicode)
{
    LogCapture::Expect(2, "UrlUtil::GetPunycodeUrl: Conversion from unicode to wide string failed");
    EXPECT_EQ(GetPunycodeUrl(std::wstring(L"http://a") + static_cast<wchar_t>(0xD800)), "http://a\uFFFD");
}

TEST(PunycodeUrl, TakesTextsOfAnyLength)
{
    constexpr std::size_t kLength = 0x10000;
    const std::wstring path = L"/" + std::wstring(kLength, L'\u00FC');
    EXPECT_EQ(GetPunycodeUrl(L"http://b\u00FCcher.de" + path).size(), 25U - 3U + 1U + 2U * kLength + 1U);
    std::wstring apart;
    for (int left = 40; left > 0; --left)
        apart += L"u\u0308\u0304";
    EXPECT_EQ(GetPunycodeUrl(L"http://" + apart), GetPunycodeUrl(L"http://" + std::wstring(40, L'\u01D6')));
    std::wstring unordered(kLength, L'\u0301');
    std::fill(unordered.begin() + kLength / 2, unordered.end(), L'\u0323');
    for (const std::wstring& host : {std::wstring(kLength, L'\u00FC'), L"a" + unordered})
    {
        LogCapture::Expect(2, "UrlUtil::GetPunycodeUrl: Punycode encoding failed");
        EXPECT_EQ(GetPunycodeUrl(L"http://" + host).size(), 7U + Text::ToUtf8(host).size());
    }
    EXPECT_EQ(GetPunycodeUrl(L"http://b\u00FC" + std::wstring(kLength, L'.')).rfind("http://xn--b-eha.", 0), 0U);
}

} // namespace
