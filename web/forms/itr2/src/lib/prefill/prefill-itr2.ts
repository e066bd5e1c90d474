// Copies a pre-fill document into an emptied ITR-2 record, group by group in
// a fixed order (a later write to a field replaces an earlier one), and keeps
// the working values the salary and Chapter VI-A rules restore from. Pure: it
// works on a target that reads the document and writes the record.
//
// A bad part of the document (undecodable Aadhaar number, a list that is not
// a list, text where a number belongs) is left out and named in `skipped`;
// every other group still runs, and nothing here throws.
import { getAnyDataByKey } from 'orvane-shared/lib/engine/record';
import {
  decodeBase64Text,
  isObject,
  lowerPath,
  prefillRun,
  tdsSectionCode,
  type PrefillResult,
  type PrefillTarget,
  type Row,
} from 'orvane-shared/lib/form-kit/prefill-kit';
import { copyVerification, prefillReturnFileSec, salaryTdsRow, statementPropertyRow, taxPaymentRow } from 'orvane-shared/lib/form-kit/prefill-steps';
import { DEDUCTION_16_KEYS, PLACE_KEY, SALARY_WARNING_KEYS } from 'orvane-shared/lib/schedules/heads/schedule-s-rules';
import { AL_ADDRESS, CFL_BLOCKS, FA_TABLES, LOAN_FIELDS, MOVABLE_ASSETS, PERSONAL_ADDRESS } from './prefill-itr2-tables';

export const DUE_DATE = '2026-07-31';
/** Updated returns (139(8A)) are not taken over from a pre-fill. */
export const UPDATED_RETURN_SECTION = 21;

const FS = 'PartA_GEN1.FilingStatus.';
const PI = 'PartA_GEN1.PersonalInfo.';
const OS = 'ScheduleOS.IncOthThanOwnRaceHorse.';
const VIA = 'ScheduleVIA.UsrDeductUndChapVIA.';
const BANK = 'PartB_TTI.Refund.BankAccountDtls.';
const Q24 = 'form24q.';
const LAST = 'lastFiledITR.';
const LAST_VIA = LAST + 'usrDeductUndChapVIAType.';

const given = (v: unknown) => v !== undefined && v !== null && v !== '';

/**
 * The key of `field` in a document object: its name with lower-case first
 * letters, else exactly as the form spells it, else all lower-case (the
 * portal writes some acronyms so: "tin", "din", "pan").
 */
function keyIn(src: unknown, field: string): string {
  const low = lowerPath(field);
  if (getAnyDataByKey(low, src as never) !== undefined) return low;
  if (getAnyDataByKey(field, src as never) !== undefined) return field;
  const lowest = field.toLowerCase();
  return getAnyDataByKey(lowest, src as never) !== undefined ? lowest : low;
}

/** Copies each field from the row's property of the same name. */
const same = (r: Row, fields: readonly string[]) => {
  for (const f of fields) r.copy(f, keyIn(r.src, f));
};

/**
 * The statement's section codes as each TDS schedule spells them. "2AA" is
 * "192A" in both: kept as it stands, Schedule TDS2 would hold a code its
 * list lacks and the return would be refused.
 */
export function tdsSectionITR2(code: unknown, table: 'TDS2' | 'TDS3'): unknown {
  return tdsSectionCode(code, table === 'TDS3' ? 'tenant' : 'other');
}

export function importPrefillITR2(t: PrefillTarget): PrefillResult {
  const { skipped, w, g, rows, group } = prefillRun(t);
  const read = (path: string) => t.read(path);
  /** Fields of one document object, each from its key of the same name. */
  const copyObject = (to: string, from: string, fields: readonly string[]) => {
    const src = read(from);
    if (src === undefined || src === null) return;
    if (!isObject(src)) return w.skip(from);
    for (const f of fields) w.copy(to + f, `${from}.${keyIn(src, f)}`);
  };
  /** A field and the working value kept of the document's figure. */
  const keep = (id: string, path: string, key: string) => {
    g.set(key, read(path));
    w.copy(id, path);
  };
  const loans = (table: string, path: string, extra: readonly string[] = []) => rows(table, path, (r) => same(r, [...LOAN_FIELDS, ...extra]));
  const section = (r: Row, table: 'TDS2' | 'TDS3') => {
    const code = r.src['sectionCode'];
    if (code !== undefined && code !== null) r.fixed('TDSSection', tdsSectionITR2(code, table));
  };

  group('lastFiledITR.schedule80EEA', () => {
    copyObject('Schedule80EEA.', LAST + 'schedule80EEA', ['PropStmpDtyVal']);
    loans('Schedule80EEA.Schedule80EEADtls', LAST + 'schedule80EEA.schedule80EEADtls');
  });
  group('lastFiledITR.schedule80EEB', () => loans('Schedule80EEB.Schedule80EEBDtls', LAST + 'schedule80EEB.schedule80EEBDtls', ['VehicleRegNo']));

  group('Schedule80G', () =>
    rows('Schedule80G.Don50PercentApprReqd.DoneeWithPan', 'Schedule80G.Don50PercentApprReqd.DoneeWithPan', (r) => {
      same(r, ['DonationAmtOtherMode', 'DonationAmtCash', 'DoneeWithPanName', 'DoneePAN']);
      same(r, ['StateCode', 'AddrDetail', 'CityOrTownOrDistrict', 'PinCode'].map((f) => `AddressDetail.${f}`));
      r.copy('ArnNbr', keyIn(r.src, 'DoneeARN'));
    }),
  );

  group('form24q.salaries', () => {
    keep('ScheduleS.ProfessionalTaxUs16iii', Q24 + 'incomeDeductions.professionalTaxUs16Iii', DEDUCTION_16_KEYS.professionalTax);
    const breakUps: Array<[string, string]> = [
      ['NatureOfSalary', SALARY_WARNING_KEYS.salary],
      ['NatureOfPerquisites', SALARY_WARNING_KEYS.perquisites],
      ['NatureOfProfitInLieuOfSalary', SALARY_WARNING_KEYS.profits],
    ];
    rows('ScheduleS.Salaries', Q24 + 'salaries.salary', (r) => {
      same(r, ['NameOfEmployer', 'TANofEmployer']);
      same(r, ['PinCode', 'StateCode', 'ZipCode', 'CityOrTownOrDistrict'].map((f) => `AddressDetail.${f}`));
      r.copy('AddressDetail.AddrDetail', 'addressDetail.addDetail');
      for (const [table, key] of breakUps) {
        r.rows(`Salarys.${table}.OthersIncDtls`, `salarys.${table.charAt(0).toLowerCase() + table.slice(1)}.othersIncDtls`, (b) => {
          same(b, ['NatureDesc', 'OthAmount']);
          // Each row replaces the employer's figure kept before it.
          const amount = b.value('OthAmount');
          if (amount !== undefined) g.set(key, amount);
        });
      }
    });
    rows('ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls', Q24 + 'allwncExemptUs10DtlsType', (r) => {
      same(r, ['SalNatureDesc', 'SalOthAmount']);
      const code = r.value('SalNatureDesc');
      if (typeof code === 'string' && code !== '') g.set(code, r.value('SalOthAmount'));
    });
    keep('ScheduleS.DeductionUnderSection16ia', Q24 + 'incomeDeductions.deductionUs16Ia', DEDUCTION_16_KEYS.standard);
    keep('ScheduleS.EntertainmntalwncUs16ii', Q24 + 'incomeDeductions.entertainmentAlw16Ii', DEDUCTION_16_KEYS.entertainment);
    keep('ScheduleS.Section10_13A.Placeofwork', LAST + 'scheduleEA10_13A.placeofwork', PLACE_KEY);
    w.copy('ScheduleS.Section10_13A.ActlHRARecv', Q24 + 'scheduleEA10_13A.actlHRARecv');
  });

  group('verification', () => copyVerification(w));

  group('lastFiledITR.scheduleEI', () => {
    copyObject('ScheduleEI.', LAST + 'scheduleEI', ['UnabAgriLossPrev8']);
    rows('ScheduleEI.ExcNetAgriInc.ExcNetAgriIncDtls', LAST + 'scheduleEI.excNetAgriInc.excNetAgriIncDtls', (r) =>
      same(r, ['AgriLandIrrigatedFlag', 'AgriLandOwnedFlag', 'MeasurementOfLand', 'NameOfDistrict', 'PinCode']),
    );
  });

  group('lastFiledITR.schedule5A2014', () => {
    copyObject('Schedule5A2014.', LAST + 'schedule5A2014', ['NameOfSpouse', 'PANOfSpouse']);
    w.copy('Schedule5A2014.AadhaarOfSpouse', LAST + 'schedule5A2014.aadharOfSpouse');
  });

  group('house property', () => {
    const HP = 'ScheduleHP.PropertyDetails';
    rows(HP, LAST + 'scheduleHP.propertyDetails', (r) => {
      same(r, ['PropCoOwnedFlg', 'PropertyOwner', 'IfLetOut', 'AsseseeShareProperty']);
      same(r, ['CountryCode', 'PinCode', 'StateCode', 'ZipCode', 'AddrDetail', 'CityOrTownOrDistrict'].map((f) => `AddressDetailWithZipCode.${f}`));
      r.rows('TenantDetails', 'tenantDetails', (x) => same(x, ['PANTANofTenant', 'PANofTenant', 'AadhaarofTenant', 'NameofTenant']));
      r.rows('CoOwners', 'coOwners', (c) => {
        same(c, ['NameCoOwner', 'PercentShareProperty']);
        c.copy('PAN_CoOwner', 'panCoOwner');
        c.copy('Aadhaar_CoOwner', 'aadhaarCoOwner');
      });
      r.rows('Rentdetails.Section24B.Section24BDtls', 'rentdetails.section24B.section24BDtls', (l) => same(l, LOAN_FIELDS));
    });
    // The statement's properties follow last year's, let out by their own rent or type.
    rows(HP, 'form26as.scheduleHP.propertyDetails', (r) => statementPropertyRow(r, undefined));
  });

  group('form67.scheduleFSI', () =>
    rows('ScheduleFSI.ScheduleFSIDtls', 'form67.scheduleFSI.scheduleFSIDtls', (r) => {
      r.copy('CountryCodeExcludingIndia', keyIn(r.src, 'CountryCode'));
      for (const head of ['IncFromSal', 'IncFromHP', 'IncCapGain', 'IncOthSrc']) {
        same(r, ['IncFrmOutsideInd', 'TaxPaidOutsideInd', 'TaxPayableinInd'].map((f) => `${head}.${f}`));
        r.copy(`${head}.DTAAReliefUs90or90A`, keyIn(r.src, `${head}.DtaaReliefUs90Or90A`));
      }
    }),
  );

  group('form26as.scheduleTDS3Dtls', () =>
    rows('ScheduleTDS3.TDS3onOthThanSalDtls', 'form26as.scheduleTDS3Dtls.tds3Details', (r) => {
      same(r, ['TDSCreditName', 'GrossAmount', 'TaxDeductCreditDtls.TaxDeductedOwnHands', 'TaxDeductCreditDtls.TaxClaimedOwnHands']);
      r.copy('PANOfBuyerTenant', 'panOfTenant');
      const head = r.value('HeadOfIncome');
      if (head !== undefined && head !== null) r.fixed('HeadOfIncome', head === 'NA' ? '' : head);
      section(r, 'TDS3');
    }),
  );

  group('Chapter VI-A', () => {
    copyObject(VIA, Q24 + 'usrDeductUndChapVIAType', ['Section80CCDEmployeeOrSE', 'Section80CCC', 'Section80CCDEmployer', 'Section80CCD1B', 'Section80TTA', 'Section80TTB']);
    copyObject(VIA, LAST + 'usrDeductUndChapVIAType', ['Section80DD', 'Section80DDB', 'Section80DDBUsrType', 'NameOfSpecDisease80DDB', 'Section80U']);
    w.copy(VIA + 'Form10BAAckNum', 'Form10BA.Form10BAAckNum');
    w.copy(VIA + 'Form10CCDAckNum', 'form10CCD.Form10CCDAckNum');
    w.copy(VIA + 'Form10CCEAckNum', 'form10CCE.Form10CCEAckNum');
    const kept: Array<[string, string]> = [
      ['ScheduleVIA_Gr89', 'Form10BA.Form10BAAckNum'],
      ['ScheduleVIA_Gr109', 'form10CCD.Form10CCDAckNum'],
      ['ScheduleVIA_Gr115', 'form10CCE.Form10CCEAckNum'],
      ['ScheduleVIA_Gr121', Q24 + 'usrDeductUndChapVIAType.section80TTA'],
      ['ScheduleVIA_Gr127', Q24 + 'usrDeductUndChapVIAType.section80TTB'],
      ['ScheduleVIA_Gr51', LAST_VIA + 'section80DDB'],
      ['ScheduleVIA_Gr51_1', LAST_VIA + 'section80DDBUsrType'],
      ['ScheduleVIA_Gr51_2', LAST_VIA + 'nameOfSpecDisease80DDB'],
    ];
    // Only figures the document gives: an absent one must not stand for a remembered claim.
    for (const [key, path] of kept) if (given(read(path))) g.set(key, read(path));
  });

  group('lastFiledITR.schedule80E', () => loans('Schedule80E.Schedule80EDtls', LAST + 'schedule80E.schedule80EDtls'));

  group('personalInfo', () => {
    copyObject(PI, 'personalInfo', ['Status', 'DOB', 'PAN']);
    copyObject(PI + 'AssesseeName.', 'personalInfo.assesseeName', ['FirstName', 'MiddleName', 'SurNameOrOrgName']);
    copyObject(PI + 'Address.', 'personalInfo.address', PERSONAL_ADDRESS);
    w.copy(PI + 'Address.EmailAddressSec', 'personalInfo.address.emailAddressSecondary');
    w.copy(PI + 'Address.Phone.STDcode', 'personalInfo.address.phone.stDcode');
    w.copy(PI + 'Address.Phone.PhoneNo', 'personalInfo.address.phone.phoneNo');
    // A number that is not twelve digits would lock a profile the user could not correct.
    const raw = read('personalInfo.aadhaarCardNo');
    let aadhaar = '';
    if (given(raw)) {
      const decoded = decodeBase64Text(raw);
      if (decoded !== undefined && /^\d{12}$/.test(decoded)) aadhaar = decoded;
      else w.skip('personalInfo.aadhaarCardNo');
    }
    t.write(PI + 'AadhaarCardNo', aadhaar);
    if (aadhaar !== '') g.set('PAGAadhaarPrefilled', true);
  });

  group('filingStatus', () => {
    t.write(FS + 'ReturnFileSec', prefillReturnFileSec(t, w, DUE_DATE, UPDATED_RETURN_SECTION));
    t.write(FS + 'ItrFilingDueDate', DUE_DATE);
    t.write(FS + 'OptOutNewTaxRegime', 'N');
    copyObject(FS, 'filingStatus', ['Clauseiv7provisio139i', 'ReceiptNo', 'OrigRetFiledDate', 'SeventhProvisio139']);
    w.copy(FS + 'NoticeDate', 'filingStatus.noticeDateUnderSec');
    w.copy(FS + 'NoticeNo', 'filingStatus.uniqueNo');
    rows(FS + 'Clauseiv7provisio139iDtls', 'filingStatus.clauseiv7provisio139iDtls', (r) => {
      same(r, ['Clauseiv7provisio139iAmount']);
      if (r.value('Clauseiv7provisio139iNature') === 'YES') r.fixed('Clauseiv7provisio139iNature', '1');
    });
    copyObject(FS, 'form26as', ['IncrExpAggAmt2LkTrvFrgnCntryFlg', 'AmtSeventhProvisio139ii']);
    copyObject(FS, 'insights', ['AmtSeventhProvisio139i', 'DepAmtAggAmtExcd1CrPrYrFlg']);
    copyObject(FS, LAST + 'filingStatus', ['ResidentialStatus']);
    copyObject(FS, 'lastFiledITR', ['HeldUnlistedEqShrPrYrFlg', 'CompDirectorPrvYrFlg', 'BenefitUs115HFlg']);
    copyObject(FS + 'LEIDtls.', 'personalInfo.filingStatus.LEIDtls', ['LEINumber', 'ValidUptoDate']);
    copyObject(FS, 'personalInfo', ['PortugeseCC5A']);

    const lastTable = (table: string, fields: readonly string[], fill?: (r: Row) => void) =>
      rows(`${FS}${table}.${table}Dtls`, `${LAST}${lowerPath(table)}.${lowerPath(table)}Dtls`, (r) => {
        same(r, fields);
        fill?.(r);
      });
    lastTable('JurisdictionResPrevYr', ['JurisdictionResidence', 'TIN']);
    lastTable('CompDirectorPrvYr', ['CompanyType', 'DIN', 'NameOfCompany', 'PAN', 'SharesTypes']);
    // Last year's closing holding is this year's opening and, until the user says otherwise, its closing too.
    lastTable('HeldUnlistedEqShrPrYr', ['CompanyType', 'NameOfCompany', 'PAN', 'OpngBalNumberOfShares', 'OpngBalCostOfAcquisition'], (r) => {
      r.copy('ClsngBalNumberOfShares', keyIn(r.src, 'OpngBalNumberOfShares'));
      r.copy('ClsngBalCostOfAcquisition', keyIn(r.src, 'OpngBalCostOfAcquisition'));
    });

    copyObject(FS + 'AssesseeRep.', 'assesseeRep', ['RepName', 'RepEmailID', 'RepMobileNo', 'CountryCodeRepMobileNo']);
    const rep = ['repName', 'repPAN', 'repAddress', 'repCapacity', 'aadhaarCardNo'].some((k) => given(read(`assesseeRep.${k}`)));
    t.write(FS + 'AsseseeRepFlg', rep ? 'Y' : 'N');
  });

  group('lastFiledITR.schedule80D', () => {
    const h = 'Schedule80D.Sec80DSelfFamSrCtznHealth.';
    w.copy(h + 'SeniorCitizenFlag', LAST + 'schedule80D.Sec80DSelfFamSrCtznHealth.SeniorCitizenFlag');
    w.copy(h + 'ParentsSeniorCitizenFlag', LAST + 'schedule80D.Sec80DSelfFamSrCtznHealth.ParentSeniorCitizenFlag');
  });

  group('Schedule80U', () => {
    w.copy('Schedule80U.NatureOfDisability', LAST_VIA + 'section80UUsrType');
    w.copy('Schedule80U.DeductionAmount', LAST_VIA + 'section80U');
  });

  group('lastFiledITR.scheduleSPI', () =>
    rows('ScheduleSPI.SpecifiedPerson', LAST + 'scheduleSPI.specifiedPerson', (r) => {
      same(r, ['SpecifiedPersonName', 'ReltnShip']);
      r.copy('PANofSpecPerson', 'paNofSpecPerson');
      r.copy('AaadhaarOfSpecPerson', 'aadhaarOfSpecPerson');
    }),
  );

  group('form26as.tdsOnSalaries', () => rows('ScheduleTDS1.TDSonSalary', 'form26as.tdsOnSalaries.tdsOnSalary', salaryTdsRow));

  group('Part B-TTI', () => {
    w.copy('PartB_TTI.AssetOutIndiaFlag', LAST + 'assetOutIndiaFlag');
    w.copy('PartB_TTI.ComputationOfTaxLiability.TaxRelief.Section89', 'form10E.TaxComputation.section89');
  });

  group('bank accounts', () => {
    for (const holder of ['bankAccountDtls', LAST + 'bankAccountDtls']) {
      const current = holder === 'bankAccountDtls';
      w.list(read(holder), holder).forEach((item, i) => {
        if (!item) return;
        rows(BANK + 'AddtnlBankDetails', `${holder}.${i}.addtnlBankDetails`, (r) => {
          same(r, ['BankAccountNo', 'UseForRefund']);
          r.copy('IFSCCode', 'ifsccode');
          if (current) same(r, ['AccountType', 'BankName']);
        }, item['addtnlBankDetails']);
      });
    }
    const foreign = w.list(read(LAST + 'foreignBankDetails'), LAST + 'foreignBankDetails');
    const residence = read('personalInfo.filingStatus.residentialStatus');
    t.write(BANK + 'BankDtlsFlag', foreign.length > 0 && residence !== 'RES' && residence !== 'NOR' ? 'N' : 'Y');
    rows(BANK + 'ForeignBankDetails', LAST + 'foreignBankDetails', (r) => same(r, ['CountryCode', 'IBAN', 'SWIFTCode', 'BankName']));
  });

  group('lastFiledITR.scheduleFA', () => {
    for (const [table, fields] of Object.entries(FA_TABLES)) {
      rows(`ScheduleFA.${table}`, `${LAST}scheduleFA.${lowerPath(table)}`, (r) => {
        same(r, fields);
        r.copy('CountryCodeExcludingIndia', keyIn(r.src, 'CountryCode'));
      });
    }
  });

  group('form26as.taxPayments', () => rows('ScheduleIT.TaxPayment', 'form26as.taxPayments.taxPayment', taxPaymentRow));

  group('Schedule80DD', () => {
    w.copy('Schedule80DD.DeductionAmount', LAST_VIA + 'section80DD');
    w.copy('Schedule80DD.NatureOfDisability', LAST_VIA + 'section80DDUsrType');
  });

  group('other sources', () => {
    const s26 = 'form26as.scheduleOS';
    w.copy('ScheduleOS.IncFromOwnHorse.Receipts', `${s26}.incFromOwnHorse.receipts`);
    copyObject(OS, `${s26}.incOthThanOwnRaceHorse`, ['RentFromMachPlantBldgs', 'IntrstFrmOthers', 'LtryPzzlChrgblUs115BB', 'DividendOthThan22e']);
    rows(OS + 'OthersInc.OthersIncDtls', `${s26}.incOthThanOwnRaceHorse.othersInc.othersIncDtls`, (r) => same(r, ['OthAmount', 'OthNatOfInc']));
    rows(OS + 'OthersGrossDtls', `${s26}.incOthThanOwnRaceHorse.othersGrossDtls`, (r) => same(r, ['SourceAmount', 'SourceDescription']));
    w.copy(OS + 'IncChrgblUs115BBJ', `${s26}.incOthThanOwnRaceHorse.IncChrgblUs115BBJWin`);
    w.copy(OS + 'RentFromMachPlantBldgs', 'insights.scheduleOS.incOthThanOwnRaceHorse.rentFromMachPlantBldgs');
    w.copy(OS + 'IntrstFrmTermDeposit', 'form26as.intrstFrmTermDeposit');
    // 69A and 69C are separate additions: each takes only its own amount.
    w.copy(OS + 'UnExplndMoneyUs69A', 'ais.ScheduleOS.IncOthThanOwnRaceHorse.UnExplndMoneyUs69A');
    w.copy(OS + 'UnExplndExpndtrUs69C', 'ais.ScheduleOS.IncOthThanOwnRaceHorse.UnExplndExpndtrUs69C');
    w.copy(OS + 'IntrstFrmSavingBank', Q24 + 'intrstFrmSavingBank');
    const refund = w
      .list(read('incDeductionsOthIncZXQ'), 'incDeductionsOthIncZXQ')
      .find((e) => e !== undefined && (e['othSrcNatureDesc'] ?? e['OthSrcNatureDesc']) === 'TAX');
    const amount = refund ? (refund['othSrcOthAmount'] ?? refund['OthSrcOthAmount']) : undefined;
    if (!w.put(OS + 'IntrstFrmIncmTaxRefund', amount, 'incDeductionsOthIncZXQ.othSrcOthAmount')) t.write(OS + 'IntrstFrmIncmTaxRefund', 0);
  });

  group('form64A.SchedulePTI', () =>
    rows('SchedulePTI.SchedulePTIDtls', 'form64A.SchedulePTI.SchedulePTIDtls', (r) => same(r, ['BusinessName', 'BusinessPAN', 'InvstmntCvrdUs115UA115UB'])),
  );

  group('scheduleCFL', () => {
    const path = 'scheduleCFL.CarryFwdLossDetail';
    w.list(read(path), path).forEach((entry, i) => {
      if (!entry) return;
      const at = (k: string) => entry[k] ?? entry[k.charAt(0).toLowerCase() + k.slice(1)];
      const year = at('AssessmentYear');
      const block = typeof year === 'string' ? CFL_BLOCKS[year] : undefined;
      if (!block) return;
      const to = `ScheduleCFL.${block.block}.CarryFwdLossDetail.`;
      const from = `${path}.${i}.`;
      w.put(to + 'DateOfFiling', at('DateOfFiling'), from + 'DateOfFiling');
      w.put(to + 'TotalHPPTILossCF', at('HpLossCF'), from + 'HpLossCF');
      w.put(to + 'TotalSTCGPTILossCF', at('StcgLossCF'), from + 'StcgLossCF');
      w.put(to + 'TotalLTCGPTILossCF', at('LtcgLossCF'), from + 'LtcgLossCF');
      if (block.raceHorse) w.put(to + 'OthSrcLossRaceHorseCF', at('OthSrcLossRaceHorseCF'), from + 'OthSrcLossRaceHorseCF');
    });
  });

  group('lastFiledITR.schedule80EE', () => loans('Schedule80EE.Schedule80EEDtls', LAST + 'schedule80EE.schedule80EEDtls'));

  group('lastFiledITR.scheduleAL', () => {
    rows('ScheduleAL.ImmovableDetails', LAST + 'scheduleAL.immovableDetails', (r) => {
      same(r, ['Description', 'Amount']);
      same(r, AL_ADDRESS);
    });
    copyObject('ScheduleAL.MovableAsset.', LAST + 'scheduleAL.movableAsset', MOVABLE_ASSETS);
  });

  group('lastFiledITR.scheduleAMTC', () =>
    rows('ScheduleAMTC.ScheduleAMTCDtls', LAST + 'scheduleAMTC.scheduleAMTCDtls', (r) => same(r, ['AssYr', 'Gross', 'AmtCreditSetOfEy'])),
  );

  group('form26as.scheduleTCS', () =>
    rows('ScheduleTCS.TCS', 'form26as.scheduleTCS.tcs', (r) => {
      r.copy('EmployerOrDeductorOrCollectTAN', 'employerOrDeductorOrCollectDetl.tan');
      r.copy('TCSCurrFYDtls.TCSAmtCollOwnHand', 'amtTCSClaimedThisYear');
      r.copy('TCSClaimedThisYearDtls.TCSAmtCollOwnHand', 'amtTCSClaimedThisYear');
      const owner = ({ S: '1', O: '2' } as Record<string, string>)[String(r.value('TCSCreditName'))];
      if (owner) r.fixed('TCSCreditOwner', owner);
    }),
  );

  group('form26as.tdsOnOthThanSals', () =>
    rows('ScheduleTDS2.TDSOthThanSalaryDtls', 'form26as.tdsOnOthThanSals.tdSonOthThanSal', (r) => {
      same(r, ['GrossAmount', 'HeadOfIncome', 'TDSCreditName', 'TaxDeductCreditDtls.TaxDeductedOwnHands', 'TaxDeductCreditDtls.TaxClaimedOwnHands']);
      r.copy('TANOfDeductor', 'employerOrDeductorOrCollectDetl.tan');
      section(r, 'TDS2');
    }),
  );

  group('ScheduleESOP', () => {
    for (const years of ['2324', '2425', '2526', '2122', '2223']) {
      const id = `ScheduleESOP.ScheduleESOP${years}_Type.TaxDeferredBFEarlierAY`;
      w.copy(id, id);
    }
  });

  return { skipped };
}

/** The form's pre-fill service: one call per pre-fill start, on the registered engine's target. */
export const PrefillITR2 = {
  importPrefillITR2: importPrefillITR2,
};
