// Schedule 5A: income apportioned between spouses under the Portuguese Civil
// Code, per head: (ii) received, (iii) apportioned to the spouse, (iv) TDS
// deducted, (v) TDS apportioned to the spouse.

export const SCHEDULE_5A_HEADS = ['HPHeadIncome', 'CapGainHeadIncome', 'OtherSourcesHeadIncome'] as const;
/** A return with income from a business or profession has that head too. */
export const SCHEDULE_5A_BUSINESS_HEADS = ['HPHeadIncome', 'CapGainHeadIncome', 'BusHeadIncome', 'OtherSourcesHeadIncome'] as const;
export const SCHEDULE_5A_FIELDS = ['IncRecvdUndHead', 'AmtApprndOfSpouse', 'AmtTDSDeducted', 'TDSApprndOfSpouse'] as const;

export interface Head5A {
  received: number;
  apportioned: number;
  tdsDeducted: number;
  tdsApportioned: number;
}

export type Field5A = keyof Head5A;

export type Texts5A = Record<'apportionedAboveReceived' | 'tdsAboveReceived' | 'tdsApportionedAboveDeducted' | 'negative', string>;

export const SCHEDULE_5A_TEXTS: Texts5A = {
  apportionedAboveReceived: '(iii) cannot exceed (ii)',
  tdsAboveReceived: '(iv) cannot exceed (ii)',
  tdsApportionedAboveDeducted: '(v) cannot exceed (iv)',
  negative: 'Input cannot be less than 0',
};

export function totals5A(heads: readonly Head5A[]): Head5A {
  const t: Head5A = { received: 0, apportioned: 0, tdsDeducted: 0, tdsApportioned: 0 };
  for (const h of heads) {
    t.received += h.received;
    t.apportioned += h.apportioned;
    t.tdsDeducted += h.tdsDeducted;
    t.tdsApportioned += h.tdsApportioned;
  }
  return t;
}

/**
 * The first failing check of one field of a head, or '' (amounts may be absent: pass them as 0).
 * A form words the texts its own way; a text left "" is a check the form does not make.
 */
export function check5A(head: Head5A, field: Field5A, texts: Texts5A = SCHEDULE_5A_TEXTS): string {
  switch (field) {
    case 'apportioned':
      return head.apportioned > head.received ? texts.apportionedAboveReceived : '';
    case 'tdsDeducted':
      if (head.tdsDeducted < 0) return texts.negative;
      return head.tdsDeducted > head.received ? texts.tdsAboveReceived : '';
    case 'tdsApportioned':
      if (head.tdsApportioned < 0) return texts.negative;
      return head.tdsApportioned > head.tdsDeducted ? texts.tdsApportionedAboveDeducted : '';
    default:
      return '';
  }
}

/** The spouse's Aadhaar is required when no PAN is given. */
export function spouseAadhaarRequired(pan: string): boolean {
  return pan.trim() === '';
}
