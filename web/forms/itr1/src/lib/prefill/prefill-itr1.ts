// Copies a pre-fill document into an emptied ITR-1 record. Pure: it works on
// a target that reads the document and writes the record, so it runs alone in
// tests and inside the page's registration alike.
//
// A bad part of the document (an undecodable Aadhaar number, a list that is
// not a list, an object where a single value belongs) is left out and named in
// `skipped`; the rest is still copied, and nothing here throws.
import { getAnyDataByKey } from '../../../../../shared/src/lib/engine/record';
import { decodeBase64Text, putValue, tdsSectionCode, type PrefillTarget } from '../../../../../shared/src/lib/form-kit/prefill-kit';

export { decodeBase64Text, tdsSectionCode, type PrefillTarget };

import type { PrefillResult } from '../../../../../shared/src/lib/root/form-registration';
export type { PrefillResult };

export const DUE_DATE = '2026-07-31';
/** Updated returns are not prepared with this form. */
export const UPDATED_RETURN_SECTION = 21;

const PI = 'Personal_Information.';
const FS = PI + 'FilingStatus.';
const GTI = 'Gross_Total_Income.ITR1_IncomeDeductions.';
const VIA = 'Total_Deductions.ScheduleVIA.';
const HP = GTI + 'Income_From_HP.PropertyDetails';
const OS = GTI + 'Income_From_OS.OthersIncDtlsOthSrc';
const SAL = GTI + 'Income_From_Salary.';
const Q24 = 'form24q.usrDeductUndChapVIAType.';
const LAST_VIA = 'lastFiledITR.usrDeductUndChapVIAType.';

const isObject = (v: unknown): v is Record<string, unknown> => v !== null && typeof v === 'object' && !Array.isArray(v);
const lower1 = (s: string) => s.charAt(0).toLowerCase() + s.slice(1);

/** Where writes of one record path go, with the names of what was left out. */
class Writer {
  constructor(
    private t: PrefillTarget,
    private skipped: string[],
  ) {}

  skip(what: string): void {
    if (!this.skipped.includes(what)) this.skipped.push(what);
  }

  /** Writes a single value when the field takes that kind of value. */
  put(id: string, value: unknown, from: string): boolean {
    return putValue(this.t, this.skipped, id, value, from);
  }

  /** Copies `prefix` + the field's name with a lower-case first letter (or exactly it) to `id`. */
  copySame(id: string, prefix: string, field: string): void {
    const low = prefix + lower1(field);
    this.copy(id, this.t.read(low) === undefined && this.t.read(prefix + field) !== undefined ? prefix + field : low);
  }

  /** Copies a document path to a field. */
  copy(id: string, path: string): unknown {
    const v = this.t.read(path);
    return this.put(id, v, path) ? v : undefined;
  }

  /** The rows of a document list; a value that is not a list, or a row that is not an object, is left out. */
  list(value: unknown, path: string): Array<Record<string, unknown> | undefined> {
    if (value === undefined || value === null || value === '') return [];
    if (!Array.isArray(value)) {
      this.skip(path);
      return [];
    }
    return value.map((r, i) => {
      if (isObject(r)) return r;
      this.skip(`${path}.${i}`);
      return undefined;
    });
  }
}

/** One row of a target table, filled from one source row. */
class Row {
  constructor(
    private w: Writer,
    readonly id: string,
    readonly src: Record<string, unknown>,
    readonly from: string,
  ) {}

  /** `field` from the row's `prop` (a dotted path inside the row), when the row has it. */
  copy(field: string, prop = lower1(field)): void {
    const v = getAnyDataByKey(prop, this.src);
    if (v !== undefined) this.w.put(`${this.id}.${field}`, v, `${this.from}.${prop}`);
  }

  /** The row's property named like the field with a lower-case first letter (or exactly like it). */
  prop(field: string): string {
    return this.src[lower1(field)] !== undefined || this.src[field] === undefined ? lower1(field) : field;
  }

  value(field: string): unknown {
    return getAnyDataByKey(this.prop(field), this.src);
  }

  same(...fields: string[]): void {
    for (const f of fields) this.copy(f, this.prop(f));
  }

  fixed(field: string, v: unknown): void {
    this.w.put(`${this.id}.${field}`, v, this.from);
  }

  /** A table inside the row from a list inside the source row. */
  rows(table: string, prop: string, fill: (r: Row) => void): void {
    const path = `${this.from}.${prop}`;
    this.w.list(getAnyDataByKey(prop, this.src), path).forEach((src, i) => {
      if (src) fill(new Row(this.w, `${this.id}.${table}.${i}`, src, `${path}.${i}`));
    });
  }
}

const LOAN_FIELDS = ['LoanTknFrom', 'TotalLoanAmt', 'BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo'];

export function importPrefillITR1(t: PrefillTarget): PrefillResult {
  const skipped: string[] = [];
  const w = new Writer(t, skipped);
  const g = t.globals;
  const next = new Map<string, number>();

  /** Appends the rows of a document list to a table, after rows earlier groups put there. */
  const rows = (table: string, path: string, fill: (r: Row) => void, value: unknown = t.read(path)): void => {
    let n = next.get(table) ?? 0;
    w.list(value, path).forEach((src, i) => {
      if (!src) return;
      fill(new Row(w, `${table}.${n}`, src, `${path}.${i}`));
      n++;
    });
    next.set(table, n);
  };
  /** Copies a field and keeps the copied value as a working value. */
  const copyKeep = (id: string, path: string, key: string) => {
    const v = w.copy(id, path);
    if (v !== undefined) g.set(key, v);
  };
  // One group going wrong in a way not foreseen must not stop the others.
  const group = (name: string, fn: () => void) => {
    try {
      fn();
    } catch {
      w.skip(name);
    }
  };

  group('verification', () => {
    w.copy('Verification.Capacity', 'verification.capacity');
    for (const f of ['FatherName', 'AssesseeVerName', 'AssesseeVerPAN']) w.copySame(`Verification.Declaration.${f}`, 'verification.declaration.', f);
  });

  group('bankAccountDtls', () => {
    const bank = PI + 'Bank_Details.BankAccountDtls.AddtnlBankDetails';
    for (const holder of ['bankAccountDtls', 'lastFiledITR.bankAccountDtls']) {
      w.list(t.read(holder), holder).forEach((item, i) => {
        if (!item) return;
        rows(bank, `${holder}.${i}.addtnlBankDetails`, (r) => {
          r.same('BankAccountNo', 'BankName', 'UseForRefund');
          r.copy('IFSCCode', 'ifsccode');
          r.copy('AccountType', 'AccountType');
        }, item['addtnlBankDetails']);
      });
    }
  });

  group('personalInfo.address', () => {
    const a = PI + 'Contact.AddressDetails.Address.';
    for (const f of ['RoadOrStreet', 'StateCode', 'ZipCode', 'CityOrTownOrDistrict', 'ResidenceName', 'CountryCode', 'LocalityOrArea', 'PinCode', 'ResidenceNo']) {
      w.copySame(a + f, 'personalInfo.address.', f);
    }
    const c = PI + 'Contact.ContactDetails.';
    w.copy(c + 'EmailAddress', 'personalInfo.address.emailAddress');
    w.copy(c + 'EmailAddressSec', 'personalInfo.address.emailAddressSecondary');
    w.copy(c + 'Mobile_No1.MobileNo', 'personalInfo.address.mobileNo');
    w.copy(c + 'Mobile_No2.MobileNoSec', 'personalInfo.address.mobileNoSec');
  });

  group('lastFiledITR.employerCategory', () => w.copy(PI + 'EmployerCategory', 'lastFiledITR.employerCategory'));

  group('assesseeRep', () => {
    const r = FS + 'AssesseeRep.';
    w.copy(r + 'RepEmailID', 'assesseeRep.repEmailID');
    w.copy(r + 'RepName', 'assesseeRep.repName');
    w.copy(r + 'Repcontact.CountryCodeRepMobileNo', 'assesseeRep.countryCodeRepMobileNo');
    w.copy(r + 'Repcontact.RepMobileNo', 'assesseeRep.repMobileNo');
  });

  group('filingStatus', () => {
    w.copy(FS + 'IncrExpAggAmt2LkTrvFrgnCntryFlg', 'form26as.IncrExpAggAmt2LkTrvFrgnCntryFlg');
    t.write(FS + 'OptOutNewTaxRegime', 'N');
    t.write(FS + 'ReturnFileSec', returnFileSec(t, w));
    t.write(FS + 'ItrFilingDueDate', DUE_DATE);
    const d = FS + 'ReceiptDate.';
    w.copy(d + 'NoticeDateUnderSec', 'filingStatus.noticeDateUnderSec');
    w.copy(d + 'NoticeNo', 'filingStatus.uniqueNo');
    w.copy(d + 'OrigRetFiledDate', 'filingStatus.origRetFiledDate');
    w.copy(d + 'ReceiptNo', 'filingStatus.receiptNo');
    w.copy(FS + 'SeventhProvisio139', 'filingStatus.SeventhProvisio139');
    w.copy(FS + 'Clauseiv7provisio139i', 'filingStatus.clauseiv7provisio139i');
    // Row i of the statement stays row i: a row answered "NO" leaves a gap.
    const path = 'filingStatus.clauseiv7provisio139iDtls';
    w.list(t.read(path), path).forEach((src, i) => {
      if (!src || src['clauseiv7provisio139iNature'] !== 'YES') return;
      const id = `${FS}Clauseiv7provisio139iDtls.${i}.`;
      t.write(id + 'Clauseiv7provisio139iNature', '1');
      w.put(id + 'Clauseiv7provisio139iAmount', src['clauseiv7provisio139iAmount'], `${path}.${i}.clauseiv7provisio139iAmount`);
    });
    w.copy(FS + 'AmtSeventhProvisio139ii', 'form26as.AmtSeventhProvisio139ii');
  });

  group('assesseeRep', () => {
    const given = ['repName', 'repEmailID', 'countryCodeRepMobileNo', 'repMobileNo'].some((k) => {
      const v = t.read(`assesseeRep.${k}`);
      return v !== undefined && v !== null && v !== '';
    });
    t.write(FS + 'AsseseeRepFlg', given ? 'Y' : 'N');
  });

  group('personalInfo', () => {
    const p = PI + 'Profile.';
    const raw = t.read('personalInfo.aadhaarCardNo');
    let aadhaar = '';
    if (raw !== undefined && raw !== null && raw !== '') {
      const decoded = decodeBase64Text(raw);
      if (decoded === undefined) w.skip('personalInfo.aadhaarCardNo');
      else aadhaar = decoded;
    }
    t.write(p + 'AadhaarCardNo', aadhaar);
    if (aadhaar !== '') g.set('PAGAadhaarPrefilled', true);
    w.copy(p + 'DOB', 'personalInfo.dob');
    for (const f of ['FirstName', 'MiddleName', 'SurNameOrOrgName']) w.copySame(p + f, 'personalInfo.assesseeName.', f);
    w.copy(p + 'PAN', 'personalInfo.pan');
  });

  group('form10E', () => w.copy('Total_Tax_Liability.Computatin_of_Tax.Section89', 'form10E.TaxComputation.section89'));

  group('scheduleHP', () => {
    const typeOfHP = t.read('lastFiledITR.typeOfHP');
    const letOut = (r: Row) => {
      if (typeOfHP !== undefined && typeOfHP !== null) r.fixed('IfLetOut', typeOfHP);
    };
    // The engine tops the last-filed list up with statement properties; those
    // come in once, below, as statement rows, so they are cut off here.
    const lastPath = 'lastFiledITR.scheduleHP.propertyDetails';
    const fromStatement = t.read('form26as.scheduleHP.propertyDetails');
    let lastRows = t.read(lastPath);
    if (Array.isArray(lastRows) && Array.isArray(fromStatement)) lastRows = lastRows.slice(0, Math.max(0, lastRows.length - fromStatement.length));
    rows(HP, lastPath, (r) => {
      for (const f of ['CityOrTownOrDistrict', 'CountryCode', 'PinCode', 'StateCode', 'ZipCode', 'AddrDetail']) {
        const a = r.src['addressDetailWithZipCode'];
        const name = isObject(a) && a[lower1(f)] === undefined && a[f] !== undefined ? f : lower1(f);
        r.copy(`AddressDetailWithZipCode.${f}`, `addressDetailWithZipCode.${name}`);
      }
      r.rows('CoOwners', 'coOwners', (c) => {
        c.same('NameCoOwner');
        c.copy('PAN_CoOwner', 'panCoOwner');
        c.same('PercentShareProperty');
        c.copy('Aadhaar_CoOwner', 'aadhaarCoOwner');
      });
      r.same('PropCoOwnedFlg', 'PropertyOwner', 'AsseseeShareProperty');
      r.rows('Rentdetails.ScheduleUs24B.ScheduleUs24BDtls', 'rentdetails.section24B.section24BDtls', (l) => l.same(...LOAN_FIELDS));
      r.rows('TenantDetails', 'tenantDetails', (x) => {
        x.copy('AadhaarofTenant', 'AadhaarofTenant');
        x.copy('NameofTenant', 'nameOfTenant');
        x.copy('PANTANofTenant', 'panTANofTenant');
        x.copy('PANofTenant', 'panOfTenant');
      });
      r.copy('IfLetOut', 'ifLetOut');
      letOut(r);
    }, lastRows);
    rows(HP, 'form26as.scheduleHP.propertyDetails', (r) => {
      r.rows('TenantDetails', 'tenantDetails', (x) => {
        x.copy('NameofTenant', 'nameOfTenant');
        x.copy('PANTANofTenant', 'panTANofTenant');
        x.copy('PANofTenant', 'panOfTenant');
        x.copy('AadhaarofTenant', 'aadhaarofTenant');
      });
      const rent = Number(r.src['grossRent']);
      const type = r.src['typeOfHP'];
      if (rent > 0 || type === 'L' || type === 'Y') r.fixed('IfLetOut', 'L');
      letOut(r);
      r.copy('Rentdetails.AnnualLetableValue', 'grossRent');
    });
  });

  group('form26as.incomeDeductionsOthersInc', () => {
    rows(OS, 'form26as.incomeDeductionsOthersInc', (r) => {
      r.same('OthSrcOthAmount', 'OthSrcNatureDesc');
      if (r.value('OthSrcNatureDesc') !== 'DIV') return;
      const q = 'DividendInc.DateRange.';
      r.copy(q + 'Upto15Of6', r.prop('OthSrcOthAmount'));
      for (const f of ['Upto15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3']) r.fixed(q + f, 0);
    });
  });

  group('incDeductionsOthIncZXQ', () => rows(OS, 'incDeductionsOthIncZXQ', (r) => r.same('OthSrcNatureDesc', 'OthSrcOthAmount')));

  group('form24q.allwncExemptUs10DtlsType', () => {
    rows(SAL + 'AllwncExemptUs10Dtls', 'form24q.allwncExemptUs10DtlsType', (r) => {
      r.same('SalNatureDesc', 'SalOthAmount');
      const code = r.value('SalNatureDesc');
      const amount = r.value('SalOthAmount');
      if (typeof code === 'string' && code !== '' && amount !== undefined) g.set(code, amount);
    });
  });

  group('form24q.incomeDeductions', () => {
    const inc = 'form24q.incomeDeductions.';
    const pairs: Array<[string, string, number]> = [
      ['DeductionUs16ia', 'deductionUs16Ia', 4],
      ['EntertainmentAlw16ii', 'entertainmentAlw16Ii', 5],
      ['PerquisitesValue', 'perquisitesValue', 2],
      ['Salary', 'salary', 1],
      ['ProfessionalTaxUs16iii', 'professionalTaxUs16Iii', 6],
      ['ProfitsInSalary', 'profitsInSalary', 3],
    ];
    for (const [field, src, n] of pairs) copyKeep(SAL + field, inc + src, `salary_warning${n}`);
    w.copy(SAL + 'ScheduleEA10_13A.ActlHRARecv', 'form24q.scheduleEA10_13A.actlHRARecv');
    w.copy(SAL + 'ScheduleEA10_13A.Placeofwork', 'lastFiledITR.scheduleEA10_13A.placeofwork');
  });

  group('form26as.scheduleTDS3Dtls', () => {
    rows('Tax_Paid.ScheduleTDS3Dtls.TDS3Details', 'form26as.scheduleTDS3Dtls.tds3Details', (r) => {
      r.copy('GrsRcptToTaxDeduct', 'grossAmount');
      r.copy('NameOfTenant', 'nameOfTenant');
      r.copy('PANofTenant', 'panOfTenant');
      r.copy('TDSClaimed', 'taxDeductCreditDtls.taxClaimedOwnHands');
      r.copy('TDSDeducted', 'taxDeductCreditDtls.taxDeductedOwnHands');
      if (r.src['sectionCode'] !== undefined) r.fixed('TDSSection', tdsSectionCode(r.src['sectionCode'], 'tenant'));
      r.fixed('DeductedYr', '2025');
    });
  });

  const deductor = (r: Row) => {
    const e = 'EmployerOrDeductorOrCollectDetl.';
    r.copy(e + 'EmployerOrDeductorOrCollecterName', 'employerOrDeductorOrCollectDetl.employerOrDeductorOrCollecterName');
    r.copy(e + 'TAN', 'employerOrDeductorOrCollectDetl.tan');
  };

  group('form26as.tdsOnOthThanSals', () => {
    rows('Tax_Paid.TDSonOthThanSals.TDSonOthThanSal', 'form26as.tdsOnOthThanSals.tdSonOthThanSal', (r) => {
      r.copy('AmtForTaxDeduct', 'grossAmount');
      r.copy('ClaimOutOfTotTDSOnAmtPaid', 'taxDeductCreditDtls.taxClaimedOwnHands');
      r.fixed('DeductedYr', '2025');
      deductor(r);
      if (r.src['sectionCode'] !== undefined) r.fixed('TDSSection', tdsSectionCode(r.src['sectionCode'], 'other'));
      r.copy('TotTDSOnAmtPaid', 'taxDeductCreditDtls.taxDeductedOwnHands');
    });
  });

  group('form26as.tdsOnSalaries', () => {
    rows('Tax_Paid.TDSonSalaries.TDSonSalary', 'form26as.tdsOnSalaries.tdsOnSalary', (r) => {
      deductor(r);
      r.same('IncChrgSal', 'TotalTDSSal');
    });
  });

  group('form26as.taxPayments', () => {
    rows('Tax_Paid.TaxPayments.TaxPayment', 'form26as.taxPayments.taxPayment', (r) => {
      r.copy('Amt');
      r.copy('BSRCode', 'bsrCode');
      r.copy('DateDep');
      r.copy('SrlNoOfChaln');
    });
  });

  group('form26as.scheduleTCS', () => {
    rows('Tax_Paid.ScheduleTCS.TCS', 'form26as.scheduleTCS.tcs', (r) => {
      r.copy('AmtTCSClaimedThisYear');
      r.copy('AmtTaxCollected', 'amtfrm26AS');
      r.fixed('CollectedYr', '2025');
      deductor(r);
      r.copy('TotalTCS', 'amtTCSClaimedThisYear');
    });
  });

  group('form24q.usrDeductUndChapVIAType', () => {
    copyKeep(VIA + 'Sec80CCC.UsrSection80CCC', Q24 + 'section80CCC', 'Sec80CCC');
    copyKeep(VIA + 'Sec80CCD1.UsrSection80CCDEmployeeOrSE', Q24 + 'section80CCDEmployeeOrSE', 'Sec80CCD1');
  });

  group('Schedule80G', () => {
    rows(VIA + 'Sec80G.Schedule80GAllinOne.DoneeWithPan', 'Schedule80G.Don50PercentApprReqd.DoneeWithPan', (r) => {
      r.fixed('DonationType_Dummy1', '50Y');
      r.fixed('QualifyingLimit_Dummy1', 'Y');
      r.fixed('DonationEntitled_Dummy1', '50');
      r.same('DoneePAN', 'DoneeWithPanName');
      r.copy('GrpAmt.DonationAmtCash', 'DonationAmtCash');
      r.copy('GrpAmt.DonationAmtOtherMode', 'DonationAmtOtherMode');
      for (const f of ['AddrDetail', 'CityOrTownOrDistrict', 'PinCode', 'StateCode']) r.copy(`AddressDetail.${f}`, `AddressDetail.${f}`);
      r.copy('ArnNbr', 'DoneeARN');
    });
  });

  group('deductions', () => {
    w.copy(VIA + 'Sec80GG.Form10BAAckNum', 'Form10BA.Form10BAAckNum');
    w.copy(VIA + 'Sec80U.Schedule80U.NatureOfDisability', LAST_VIA + 'section80UUsrType');
    copyKeep(VIA + 'Sec80CCD2.UsrSection80CCDEmployer', Q24 + 'section80CCDEmployer', 'Sec80CCD2');
    copyKeep(VIA + 'Sec80E.UsrSection80E', Q24 + 'section80E', 'Sec80E');
  });

  const loans = (table: string, path: string, extra: string[] = []) =>
    group(path, () => rows(table, path, (r) => r.same(...LOAN_FIELDS, ...extra)));
  const loanRow = (r: Row) => r.same(...LOAN_FIELDS);

  group('lastFiledITR.schedule80E', () => {
    rows(VIA + 'Sec80E.Schedule80E.Schedule80EDtls', 'lastFiledITR.schedule80E.schedule80EDtls', loanRow);
    w.copy(VIA + 'Sec80E.Schedule80E.TotalInterestPaid', Q24 + 'section80E');
  });

  group('lastFiledITR.schedule80EEA', () => {
    w.copy(VIA + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal', 'lastFiledITR.schedule80EEA.propStmpDtyVal');
    rows(VIA + 'Sec80EEA.Schedule80EEA.Schedule80EEADtls', 'lastFiledITR.schedule80EEA.schedule80EEADtls', loanRow);
  });

  group('deductions', () => {
    copyKeep(VIA + 'Sec80CCD1B.UsrSection80CCD1B', Q24 + 'section80CCD1B', 'Sec80CCD1B');
    const h = VIA + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.';
    w.copy(h + 'SeniorCitizenFlag', 'lastFiledITR.schedule80D.Sec80DSelfFamSrCtznHealth.SeniorCitizenFlag');
    w.copy(h + 'ParentsSeniorCitizenFlag', 'lastFiledITR.schedule80D.Sec80DSelfFamSrCtznHealth.ParentSeniorCitizenFlag');
  });

  loans(VIA + 'Sec80EE.Schedule80EE.Schedule80EEDtls', 'lastFiledITR.schedule80EE.schedule80EEDtls');

  group('deductions', () => {
    copyKeep(VIA + 'Sec80TTB.UsrSection80TTB', Q24 + 'section80TTB', 'Sec80TTB');
    copyKeep(VIA + 'Sec80C.UsrSection80C', Q24 + 'section80C', 'Sec80C');
    w.copy(VIA + 'Sec80DDB.Section80DDBUsrType', LAST_VIA + 'section80DDBUsrType');
    copyKeep(VIA + 'Sec80DDB.UsrSection80DDB', LAST_VIA + 'section80DDB', 'Sec80DDB');
  });

  loans(VIA + 'Sec80EEB.Schedule80EEB.Schedule80EEBDtls', 'lastFiledITR.schedule80EEB.schedule80EEBDtls', ['VehicleRegNo']);

  group('deductions', () => copyKeep(VIA + 'Sec80TTA.UsrSection80TTA', Q24 + 'section80TTA', 'Sec80TTA'));

  return { skipped };
}

/**
 * The section of filing: the document's, else by today's date against the due
 * date. An updated return (139(8A)) in the document is not taken over.
 */
function returnFileSec(t: PrefillTarget, w: Writer): number {
  const given = t.read('filingStatus.returnFileSec');
  if (given !== undefined && given !== null && given !== '') {
    const n = typeof given === 'number' ? given : parseInt(String(given), 10);
    if (Number.isInteger(n) && n !== UPDATED_RETURN_SECTION) return n;
    w.skip('filingStatus.returnFileSec');
  }
  const today = String(t.globals.get('systemDate') ?? '');
  return today <= DUE_DATE ? 11 : 12;
}
