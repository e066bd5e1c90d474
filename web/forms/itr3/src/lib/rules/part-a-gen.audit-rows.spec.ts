// Part A General's audit rows, the 92E report, the original return's date and
// the representative's mobile number: what each value typed is told, by text.
import { wholePassITR3, elem, messageText, ruleOf } from './engine-testing';
import { AI, FS } from './part-a-gen.texts';

type Engine = ReturnType<typeof wholePassITR3>;
const change = (e: Engine, id: string, v: unknown) => {
  const [error, warning] = ruleOf(e, id).changeValidation(elem(id, v));
  return messageText(error) || messageText(warning);
};
const save = (e: Engine, id: string, v: unknown) => messageText(ruleOf(e, id).saveValidation(elem(id, v)));
const rule = (e: Engine, id: string) => ruleOf(e, id);
const FILED = '2026-07-15';
const OTH = `${AI}AuditDetails.0.`;
const ACT = `${AI}AuditReportDetails.0.`;
const REP = `${FS}AssesseeRep.`;
const REP_FLAG = { [`${FS}AsseseeRepFlg`]: 'Y' };

// Each case registers a whole form: the first may be slow on a busy machine.
describe('ITR-3 Part A General: dates and numbers of the audit rows, the 92E report, the original return and the representative', () => {
  it.each<[string, Record<string, unknown>, string, unknown, string]>([
    // 92E report: not before 1 April 2026, not after the date of filing.
    ['92E date before the year', { [`${AI}AccountAuditFlag`]: 'Y' }, `${AI}AuditDetails92E.DateOfAudit`, '2026-03-31', 'Date of audit report in Part-A General should not be less than 01/04/2026'],
    ['92E date after filing', { [`${AI}AccountAuditFlag`]: 'Y' }, `${AI}AuditDetails92E.DateOfAudit`, '2026-07-16', 'Invalid date: date cannot be greater than date of filing of the return'],
    ['92E date in the window', { [`${AI}AccountAuditFlag`]: 'Y' }, `${AI}AuditDetails92E.DateOfAudit`, '2026-04-01', ''],
    ['92E date not a date', { [`${AI}AccountAuditFlag`]: 'Y' }, `${AI}AuditDetails92E.DateOfAudit`, '31/04/2026', 'Please enter valid date in valid format in schedule Part A General'],
    ['92E acknowledgement short', { [`${AI}AccountAuditFlag`]: 'Y' }, `${AI}AuditDetails92E.AckNum92E`, '12345', 'Invalid Acknowledgement number. Please retry in Schedule Part A General'],
    // Other audit reports under the Act.
    ['other report date before the year', { [`${OTH}AuditedSection`]: '10A', [`${OTH}AuditFlag`]: 'Y' }, `${OTH}DateOfAudit`, '2026-03-01', 'Date of audit report should not be less than 01/04/2026 in schedule Part A General.'],
    ['other report date after filing', { [`${OTH}AuditedSection`]: '10A', [`${OTH}AuditFlag`]: 'Y' }, `${OTH}DateOfAudit`, '2026-08-01', 'Invalid date: date cannot be greater than date of filing of the return'],
    ['other report date in the window', { [`${OTH}AuditedSection`]: '10A', [`${OTH}AuditFlag`]: 'Y' }, `${OTH}DateOfAudit`, '2026-05-01', ''],
    ['other report date not a date', { [`${OTH}AuditedSection`]: '10A', [`${OTH}AuditFlag`]: 'Y' }, `${OTH}DateOfAudit`, '2026/05/01', 'Please enter valid date in dd/mm/yyyy format in schedule Part A General'],
    ['other report acknowledgement of letters', { [`${OTH}AuditedSection`]: '10A', [`${OTH}AuditFlag`]: 'Y' }, `${OTH}AckNumOth`, 'ABC', 'Invalid Acknowledgement number. Please retry in Schedule Part A General'],
    // Tax audit report's acknowledgement: fifteen digits.
    ['44AB acknowledgement of 14 digits', { [`${AI}LiableSec44ABflg`]: 'Y', [`${AI}AuditAccountantFlg`]: 'Y' }, `${AI}AckNum44AB`, '12345678901234', 'Please enter correct acknowledgement number of audit report in Schedule Part A General'],
    // The original return: not before 1 April 2025, not after the date of filing.
    ['original return before 2025-04-01', { [`${FS}ReturnFileSec`]: 17 }, `${FS}OrigRetFiledDate`, '2025-03-31', 'Date of filing of original return is mandatory In Sheet: Personal Information and cannot be prior to 01/04/2025'],
    ['original return on 2025-04-01', { [`${FS}ReturnFileSec`]: 17 }, `${FS}OrigRetFiledDate`, '2025-04-01', ''],
    ['original return after filing', { [`${FS}ReturnFileSec`]: 17 }, `${FS}OrigRetFiledDate`, '2026-07-16', 'Date of filing of original return shall not be beyond system date.'],
    ['receipt number of 14 digits', { [`${FS}ReturnFileSec`]: 17 }, `${FS}ReceiptNo`, '12345678901234', 'Invalid Receipt number. Please retry in schedule Part A General'],
    // The representative's mobile number: each test that applies replaces the one before.
    ['representative, India, 9 digits', { ...REP_FLAG, [`${REP}CountryCodeRepMobileNo`]: 91 }, `${REP}RepMobileNo`, '987654321', 'Please enter a valid 10 digit Contact Number of  representative assessee in schedule Part A General'],
    ['representative, India, leading zero', { ...REP_FLAG, [`${REP}CountryCodeRepMobileNo`]: 91 }, `${REP}RepMobileNo`, '0987654321', "Contact Number of representative assessee cannot begin with '0' in schedule Part A General"],
    ['representative, India, 10 digits', { ...REP_FLAG, [`${REP}CountryCodeRepMobileNo`]: 91 }, `${REP}RepMobileNo`, '9876543210', ''],
    ['representative, abroad, 5 digits', { ...REP_FLAG, [`${REP}CountryCodeRepMobileNo`]: 44 }, `${REP}RepMobileNo`, '98765', ''],
    ['representative, abroad, leading zero and short', { ...REP_FLAG, [`${REP}CountryCodeRepMobileNo`]: 44 }, `${REP}RepMobileNo`, '098', 'Please enter a valid Contact Number of representative assessee in schedule Part A General'],
    ['representative, letters', { ...REP_FLAG, [`${REP}CountryCodeRepMobileNo`]: 91 }, `${REP}RepMobileNo`, 'ABCDE', 'Please enter a valid Mobile Number'],
    ['representative e-mail', REP_FLAG, `${REP}RepEmailID`, 'a..b@x', 'Please enter correct email-id of the representative assessee in schedule Part A General'],
  ])('%s', (_, inputs, id, value, text) => {
    const e = wholePassITR3(inputs, FILED);
    expect(change(e, id, value)).toBe(text);
  });

  it('an audit under another Act dated before the year is refused on save; on or after 1 April it is taken', () => {
    const e = wholePassITR3({ [`${ACT}AuditReportAct`]: '6', [`${ACT}AuditedSection`]: '143', [`${ACT}OtherITActFlag`]: 'Y' }, FILED);
    expect(save(e, `${ACT}DateOfAudit`, '2026-03-31')).toBe('Date should not be prior to 01/04/2026 in schedule Part A General');
    expect(save(e, `${ACT}DateOfAudit`, '2026-04-01')).toBe('');
  });

  it('the other-report row: its answer opens with a section, its date and acknowledgement with "Y", and its copy follows the answer', () => {
    const e = wholePassITR3({ [`${OTH}AuditedSection`]: '80-IA' }, FILED);
    const at = (id: string) => elem(id, e.record.getJsonDataByKey(id));
    expect(rule(e, `${OTH}AuditFlag`).isMandatory(at(`${OTH}AuditFlag`))).toBe(true);
    expect(rule(e, `${OTH}DateOfAudit`).isAvailable(at(`${OTH}DateOfAudit`))).toBe(false);
    e.record.setJsonDataByKey(`${OTH}AuditFlag`, 'Y');
    e.triggerAllFormulae();
    expect(rule(e, `${OTH}DateOfAudit`).isMandatory(at(`${OTH}DateOfAudit`))).toBe(true);
    expect(rule(e, `${OTH}AckNumOth`).isMandatory(at(`${OTH}AckNumOth`))).toBe(true);
    expect(e.record.getJsonDataByKey(`${OTH}OthAuditDtls`)).toBe('Y');
    e.record.setJsonDataByKey(`${OTH}AuditFlag`, 'N');
    e.triggerAllFormulae();
    expect(e.record.getJsonDataByKey(`${OTH}OthAuditDtls`)).toBe('N');
    expect(rule(e, `${OTH}AckNumOth`).isAvailable(at(`${OTH}AckNumOth`))).toBe(false);
  });

  it('the other-Act row: a description only for "Others", the audit question once the Act or section is given, the second answer never shown', () => {
    const e = wholePassITR3({ [`${ACT}AuditReportAct`]: '19' }, FILED);
    const at = (id: string) => elem(id, e.record.getJsonDataByKey(id));
    expect(rule(e, `${ACT}AuditReportActOthers`).isMandatory(at(`${ACT}AuditReportActOthers`))).toBe(true);
    expect(rule(e, `${ACT}OtherITActFlag`).isMandatory(at(`${ACT}OtherITActFlag`))).toBe(true);
    expect(rule(e, `${ACT}OthAuditDtlsOthThanITAct`).isAvailable(at(`${ACT}OthAuditDtlsOthThanITAct`))).toBe(false);
    expect(rule(e, `${ACT}DateOfAudit`).isAvailable(at(`${ACT}DateOfAudit`))).toBe(false);
    e.record.setJsonDataByKey(`${ACT}AuditReportAct`, '6');
    expect(rule(e, `${ACT}AuditReportActOthers`).isEditable(at(`${ACT}AuditReportActOthers`))).toBe(false);
    e.record.setJsonDataByKey(`${ACT}OtherITActFlag`, 'Y');
    expect(rule(e, `${ACT}DateOfAudit`).isMandatory(at(`${ACT}DateOfAudit`))).toBe(true);
  });
});

describe('ITR-3 Part A General: a row of unlisted shares', () => {
  const SH = `${FS}HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls.0.`;
  const required = (e: Engine, c: string) => ruleOf(e, `${SH}${c}`).isMandatory(elem(`${SH}${c}`, e.record.getJsonDataByKey(`${SH}${c}`)));

  it('with only its balances asks for nothing more; a date of purchase asks for the number, face value and a price', () => {
    const balances = wholePassITR3({ [`${FS}HeldUnlistedEqShrPrYrFlg`]: 'Y', [`${SH}OpngBalNumberOfShares`]: 10, [`${SH}ClsngBalNumberOfShares`]: 10 }, FILED);
    for (const c of ['ShrAcqDurYrNumberOfShares', 'DateOfSubscrPurchase', 'FaceValuePerShare', 'IssuePricePerShare', 'ShrTrnfNumberOfShares']) expect(required(balances, c), c).toBe(false);
    const bought = wholePassITR3({ [`${FS}HeldUnlistedEqShrPrYrFlg`]: 'Y', [`${SH}DateOfSubscrPurchase`]: '2025-06-01', [`${SH}PurchasePricePerShare`]: 12 }, FILED);
    expect(required(bought, 'ShrAcqDurYrNumberOfShares')).toBe(true);
    expect(required(bought, 'FaceValuePerShare')).toBe(true);
    expect(required(bought, 'IssuePricePerShare')).toBe(false);
  });

  it('a sale consideration asks for the number of shares transferred', () => {
    const e = wholePassITR3({ [`${FS}HeldUnlistedEqShrPrYrFlg`]: 'Y', [`${SH}ShrTrnfSaleConsideration`]: 5000 }, FILED);
    expect(required(e, 'ShrTrnfNumberOfShares')).toBe(true);
  });
});
