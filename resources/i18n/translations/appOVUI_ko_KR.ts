<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1라이선스 보기%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>펌프</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>부품 번호</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Software attributions</source>
        <translation>사용된 소프트웨어</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>최종 사용자 라이선스 계약</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>앱 우선 제어 스위치</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>운전/브레이크</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>최대 속도</translation>
    </message>
    <message>
        <source>the speed</source>
        <translation>속도</translation>
    </message>
</context>
<context>
    <name>AppOverrideForm.ui</name>
    <message>
        <source>Set Speed</source>
        <translation>속도 설정</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>방향 설정</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>반시계 방향</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>고장 시뮬레이션</translation>
    </message>
</context>
<context>
    <name>Button</name>
    <message>
        <source>MyButton</source>
        <translation>MyButton</translation>
    </message>
</context>
<context>
    <name>ControlTab</name>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>고정 속도</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
</context>
<context>
    <name>ControlTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The pump will now be under remote control and may run automatically.</source>
        <translation>이제 펌프가 원격 제어 상태가 되며 자동으로 운전될 수 있습니다.</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>활성화될 원격 입력: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>전류 (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>전압 (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>주파수 (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>고정 속도</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>앱 우선 제어</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>적용됨</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>운전</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>브레이크</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>펌프 값을 기다리는 중</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>펌프 %1 관련:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>연결이 끊어져 중단된 작업에 대한 메시지 닫기</translation>
    </message>
</context>
<context>
    <name>EditButtonGroup</name>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Between the box labels of a list, as in &quot;Acceleration, Prime speed&quot;: the language&apos;s list separator (&quot;、&quot; in Japanese and Chinese)</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Not applied: the connection was lost before the pump answered for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump had not answered, joined by the list separator</extracomment>
        <translation>적용되지 않음 - 펌프가 응답하기 전에 연결이 끊어진 항목: %1</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>FixedSpeedForm.ui</name>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Speed must be within min/max values</source>
        <translation>속도는 최소/최대 값 범위 내에 있어야 합니다</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>모터 한계 - %1</translation>
    </message>
</context>
<context>
    <name>InstructionNote</name>
    <message>
        <source>Instruction note</source>
        <translation>참고</translation>
    </message>
</context>
<context>
    <name>IpTextBox</name>
    <message>
        <source>Address should be in the form xxx.xxx.xxx.xxx where &apos;xxx&apos; can be a 1-3 digit number</source>
        <translation>주소는 xxx.xxx.xxx.xxx 형식이어야 하며, &apos;xxx&apos;는 1~3자리 숫자입니다</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>펌프 상태</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>고장 해제</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>고장이 해제되었습니다</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>제어</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>유지보수</translation>
    </message>
</context>
<context>
    <name>MaintenanceTab</name>
    <message>
        <source>Log files (*.log)</source>
        <translation>로그 파일 (*.log)</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>적용됨</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>내보내기 실패: %1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>펌프에서 로그를 읽는 중</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>펌프 일련 번호를 기다리는 중</translation>
    </message>
</context>
<context>
    <name>MaintenanceTabForm.ui</name>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 파일 (*.json)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>로그가 펌프 메모리에서 영구적으로 삭제됩니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>소프트웨어 자료</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>%1 및 펌프 펌웨어의 소프트웨어 버전은 %2여기에서 다운로드%3할 수 있습니다.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>펌프 로그</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>로그 새로 고침</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>로그 내보내기</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>로그 지우기</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>펌프 구성</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>펌프 재시작</translation>
    </message>
</context>
<context>
    <name>OVChart</name>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Actual input (Pin %1) &lt;b&gt;%2 %3&lt;/b&gt; | Resulting speed: &lt;b&gt;%4 %5&lt;/b&gt;</source>
        <translation>실제 입력 (핀 %1) &lt;b&gt;%2 %3&lt;/b&gt; | 결과 속도: &lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;속도 분해능:&lt;/b&gt; %1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>속도 범위를 확인하십시오</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>샘플 수를 확인하십시오</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>속도는 음수일 수 없으며 최소/최대 값 범위 내에 있어야 합니다</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>입력은 상한 입력보다 %1 이상 작고 최소값보다 커야 합니다</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>입력은 하한 입력보다 %1 이상 크고 최대값보다 작아야 합니다</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>속도 (%1):</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>입력 (%1):</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>현재값 사용</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Accessible name of the box that sets the lower end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>하한</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Accessible name of the box that sets the upper end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>상한</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <extracomment>Read by a screen reader: %1 is a button&apos;s label (&quot;Use actual&quot;), %2 the box it fills (&quot;Input (mA): Low&quot;)</extracomment>
        <translation>%1(%2)</translation>
    </message>
</context>
<context>
    <name>OVChartFilterInput</name>
    <message>
        <source>Input filter</source>
        <translation>입력 필터</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>샘플 수</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>필터링 전 범위:</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>필터링 후 범위:</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>값을 읽지 못함 - 펌프의 응답이 없음</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>값을 읽지 못함 - 펌프가 거부함</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>제어 입력이 변경되지 않음: 펌프가 거부함</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>제어 입력이 변경되지 않음: 펌프의 응답 없음</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>고장이 해제되었습니다</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>고장이 해제되지 않음: 펌프가 거부함</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>고장이 해제되지 않음: 요청을 보낼 수 없음</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>고장이 해제되지 않음: 펌프의 응답 없음</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>적용됨, 재시작 중</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>적용되지 않음 - 펌프의 범위가 변경됨. 현재 범위를 표시합니다</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>적용되지 않음 - 펌프 재시작이 진행 중입니다</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>펌프가 재시작되지 않음: 펌프가 거부함</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>펌프가 재시작되지 않음: 요청을 보낼 수 없음</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>펌프 재시작이 확인되지 않음: 펌프의 응답 없음</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>적용됨</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>로그를 읽지 못함: 펌프가 거부함</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>로그를 읽지 못함: 펌프의 응답 없음</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>로그가 불완전합니다: &apos;로그 새로 고침&apos;으로 다시 읽습니다</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>로그가 지워지지 않음: 펌프가 거부함</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>로그가 지워지지 않음: 요청을 보낼 수 없음</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>로그가 지워지지 않음: 펌프의 응답 없음</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>적용되지 않음 - 펌프가 거부한 항목: %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>적용되지 않음 - 펌프가 보고하지 않은 항목: %1</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>적용되지 않음 - 요청을 보낼 수 없는 항목: %1</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>적용되지 않음 - 펌프의 응답이 없는 항목: %1</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>번들 파일 (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>펌웨어 업데이트 오류</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>펌웨어가 업데이트되었습니다</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>펌프 펌웨어</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>펌웨어 파일을 찾아 업로드하십시오</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>펌웨어 적용</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>버전 불일치 - 기능에 영향을 줄 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>앱 정보</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>펌프</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>MDL-0000-00</source>
        <translation>MDL-0000-00</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>부품 번호</translation>
    </message>
    <message>
        <source>Pump type</source>
        <translation>펌프 유형</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>펌프 버전</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>모터</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>펌프 헤드</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>일반 정보</translation>
    </message>
</context>
<context>
    <name>PumpStatus</name>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>반시계 방향</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>앱 우선 제어</translation>
    </message>
    <message>
        <source>%1 mA</source>
        <translation>%1 mA</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>제어</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>전원</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>전력</translation>
    </message>
    <message>
        <source>%1W</source>
        <translation>%1W</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>운전</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>브레이크</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>브레이크/운전</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>커버</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열림</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>닫힘</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>프라이밍</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>motor</comment>
        <extracomment>State of the motor (not energised), shown beside &quot;Brake/run&quot;: agrees with the word for the motor.</extracomment>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (on), shown beside &quot;Prime&quot;: agrees with the word for priming.</extracomment>
        <translation>활성</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (off), shown beside &quot;Prime&quot;.</extracomment>
        <translation>비활성</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>Min. %1 Max. %2</source>
        <translation>최소 %1 최대 %2</translation>
    </message>
</context>
<context>
    <name>SessionFileDialog</name>
    <message>
        <source>Save settings</source>
        <translation>설정 저장</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>설정 불러오기</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>로그 내보내기</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>펌웨어 번들 선택</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>&quot;%1&quot;이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>적용됨</translation>
    </message>
</context>
<context>
    <name>SetupTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.</source>
        <translation>이 펌프 헤드의 최대 속도는 %1 RPM이며, 이보다 높은 모든 속도 설정은 낮춰집니다.</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>여기에는 아날로그 속도 입력, 고정 속도 설정 및 프라이밍 속도가 포함될 수 있습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>가속</translation>
    </message>
    <message>
        <source>RPM/s</source>
        <translation>RPM/s</translation>
    </message>
    <message>
        <source>Acceleration must be within min/max</source>
        <translation>가속은 최소/최대 범위 내에 있어야 합니다</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>감속</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>감속은 최소/최대 범위 내에 있어야 합니다</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>프라이밍 속도</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>프라이밍 속도는 0.0에서 %1 사이여야 합니다</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>게이트웨이 주소</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>펌프 헤드</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>적용 안 됨</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>전송 안 됨</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>펌프 소프트웨어 버전 %1</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>펌프 값을 기다리는 중</translation>
    </message>
</context>
</TS>
