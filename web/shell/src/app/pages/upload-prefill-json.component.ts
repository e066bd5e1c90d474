import { Component } from '@angular/core';

// The import of a pre-fill file; an empty page until it is built.
@Component({ selector: 'app-upload-prefill-json', standalone: false, template: '<section id="upload-prefill-json"></section>' })
export class UploadPrefillJsonComponent {}
