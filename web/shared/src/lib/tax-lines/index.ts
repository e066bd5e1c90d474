// The tax lines every form shares over the arithmetic of tax/: when interest
// is charged, and the interest and fee rules of the section-model forms.
export * from './charges';
export * from './section-interest';
export * from './schema-walk';
export * from './schedule-amtc';
export * from './schedule-5a';
export * from './part-b-ti';
export * from './part-b-tti';
export * from './tax-on-total';
