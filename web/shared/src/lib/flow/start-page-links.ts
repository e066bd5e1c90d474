// What the start page links to: the documents list (each opens the documents
// help on its own tab), the FAQ questions and the outside help addresses.

export interface DocumentLink {
  id: string;
  label: string;
  /** Tab of the documents help to open. */
  tab: number;
}

export const DOCUMENT_LINKS: DocumentLink[] = [
  { id: 'doc-form16', label: 'common.labels.doc_form16', tab: 0 },
  { id: 'doc-house-rent', label: 'common.labels.doc_house_rent', tab: 6 },
  { id: 'doc-investment', label: 'common.labels.doc_investment_premium', tab: 7 },
  { id: 'doc-view-more', label: 'common.labels.view_more', tab: 6 },
];

export type FaqId = 'faq1' | 'faq2' | 'faq3';

export const FAQ_LINKS: Array<{ id: FaqId; label: string }> = [
  { id: 'faq1', label: 'common.labels.faq_ques_1' },
  { id: 'faq2', label: 'common.labels.faq_ques_2' },
  { id: 'faq3', label: 'common.labels.faq_ques_3' },
];

const joined = (base: unknown, path: string) => `${String(base ?? '').replace(/\/+$/, '')}${path}`;

/** The portal's help page, under the portal's public address. */
export const portalHelpUrl = (foPortal: unknown) => joined(foPortal, '/qvz/foportal/help');

/** The notification on return verification, on the information site. */
export const verificationNotificationUrl = (infoSite: unknown) => joined(infoSite, '/notifications/return-verification.pdf');
