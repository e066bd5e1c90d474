export * from './internal-validation.component';
export * from './pdf-preview.component';
export * from './preview-submit-form.component';
export * from './bank-details-accordion.component';
export * from './bank-account-page';
export * from './bank-account-pages.component';
export * from './view-bank-details-dialog.component';
export * from './mask-account-no.pipe';
